/*
 * Lists by name the values of each dropdown enum, in an order that need not follow their numbers:
 * in VisibilityFilter, Private (2) precedes Public (1).
 */
#include "backend/groups/group_dropdowns.h"

LUM_DESCRIBE_ENUM(Backend::Groups::Category, Roleplay, Friend, Discussion, Writing_Circle)
LUM_DESCRIBE_ENUM(Backend::Groups::CategoryPretty, All, Roleplay, Friend, Discussion,
                  Writing_Circle)
LUM_DESCRIBE_ENUM(Backend::Groups::Visibility, Public, Private)
LUM_DESCRIBE_ENUM(Backend::Groups::VisibilityFilter, All, Private, Public)
LUM_DESCRIBE_ENUM(Backend::Groups::Order, Newest, Oldest)
