#pragma once

#include "engine/base/math/geometry.h"
#include "engine/base/math/quaternion.h"

#include <LinearMath/btTransform.h>

// The solver's formulae hold in either handedness, so values cross over as they are.

namespace Engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                       ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.x(), rotation.y(), rotation.z(), rotation.w()};
}

}
