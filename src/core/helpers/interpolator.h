#pragma once

#include "engine/engine.h"

namespace Core {

/// A value that glides to a target in real time, for fades that go on while the game is paused.
class Interpolator {
public:
    enum class CurveType { Linear, SmoothDeparture, SmoothArrival, SmoothStep };

    explicit Interpolator(float a_StartValue = 0, CurveType a_Type = CurveType::Linear)
        : m_StartValue(a_StartValue), m_TargetValue(a_StartValue), m_Type(a_Type) {}

    void SetValue(float a_Value) { *this = Interpolator(a_Value, m_Type); }
    void MoveTo(float a_target, float a_time);
    /// Stays at the value that it has reached.
    void Stop() { m_StartValue = m_TargetValue = GetValue(); }

    float GetValue() const;
    float GetTargetValue() const { return m_TargetValue; }
    bool IsMoving() const { return Time::RealNow() < m_TargetTime; }

private:
    double m_StartTime = 0;
    double m_TargetTime = 0;
    float m_StartValue;
    float m_TargetValue;
    CurveType m_Type;
};

namespace AudioMeasure {
/// How loud the samples are: the mean of their absolute values, times 1024.
float GetDBValue(std::span<const float> a_Samples);
}

}
