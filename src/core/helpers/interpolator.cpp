/*
 * Works out an Interpolator's value from the clock whenever it is asked, so nothing has to update
 * it each frame, and measures the loudness of audio samples.
 */
#include "core/helpers/interpolator.h"

LUM_DESCRIBE_ENUM(Core::Interpolator::CurveType, Linear, SmoothDeparture, SmoothArrival, SmoothStep)

namespace Core {
namespace {

// Every curve runs from 0 at t = 0 to 1 at t = 1. At t = 0.5, SmoothDeparture gives 0.0625,
// SmoothArrival 0.9375 and the others 0.5.
float Shape(Interpolator::CurveType type, float t) {
    switch (type) {
    case Interpolator::CurveType::SmoothDeparture:
        return std::pow(t, 4.0f);
    case Interpolator::CurveType::SmoothArrival:
        return 1 - std::pow(1 - t, 4.0f);
    case Interpolator::CurveType::SmoothStep:
        return t * t * (3 - 2 * t);
    default:
        return t;
    }
}

}

void Interpolator::MoveTo(float a_target, float a_time) {
    // Must come first, as GetValue reads the fields set below; a move begun midway through another
    // then starts without a jump. With a_time 0 the value is at the target at once.
    m_StartValue = GetValue();
    m_TargetValue = a_target;
    m_StartTime = Time::RealNow();
    m_TargetTime = m_StartTime + a_time;
}

float Interpolator::GetValue() const {
    if (!IsMoving())
        return m_TargetValue;
    const double t = (Time::RealNow() - m_StartTime) / (m_TargetTime - m_StartTime);
    return Math::Lerp(m_StartValue, m_TargetValue, Shape(m_Type, float(t)));
}

float AudioMeasure::GetDBValue(std::span<const float> a_Samples) {
    float sum = 0;
    for (float sample : a_Samples)
        sum += std::abs(sample);
    return a_Samples.empty() ? 0 : sum / float(a_Samples.size()) * 1024;
}

}
