#pragma once

// The whole motion kit, for a source file that animates. A header needs only motion.h.

#include "minigames/framework/motion/bezier_path.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/motion/stepped_motions.h"
