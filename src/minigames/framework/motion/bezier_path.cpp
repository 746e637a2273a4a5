/*
 * Computes points on a cubic curve and moves an object along it, the motion's value serving as the
 * point. `SetParameters` supplies the path and the offset that `Write` needs.
 */
#include "minigames/framework/motion/bezier_path.h"

LUM_DESCRIBE(Dudu::BezierPath, Engine::Behaviour,
             Fields(startPosition, endPosition, tangentStart, tangentEnd, isLocal))

namespace Dudu {

Vector3 BezierPath::GetPositionAtPoint(float t) const {
    const float rest = 1 - t;
    // The inner control points are each end plus its tangent. At 0.5 the four points weigh 1/8,
    // 3/8, 3/8 and 1/8.
    return rest * rest * (rest * startPosition + 3 * t * (startPosition + tangentStart)) +
           t * t * (3 * rest * (endPosition + tangentEnd) + t * endPosition);
}

float BezierPath::GetPathLength(int precision) const {
    float length = 0;
    // A precision of 0 or less skips the loop and gives 0.
    for (int piece = 0; piece < precision; ++piece) {
        length += Vector3::Distance(GetPositionAtPoint(float(piece) / float(precision)),
                                    GetPositionAtPoint(float(piece + 1) / float(precision)));
    }
    return length;
}

void BezierPathMotion::SetParameters(Ref<SceneObject> object, Ref<BezierPath> path,
                                     float startPoint, float targetPoint) {
    Aim(targetPoint, object);
    SetRange(startPoint, targetPoint);
    m_Path = path;
    // Taken at this call, not when the motion starts to play.
    m_Offset = path->isLocal ? object->GetPosition() : Vector3::Zero;
}

void BezierPathMotion::Write(float point) {
    m_Owner->SetPosition(m_Path->GetPositionAtPoint(point) + m_Offset);
}

}
