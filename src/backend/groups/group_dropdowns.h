#pragma once

#include "backend/models/circle_models.h"
#include "ui/widgets/enum_dropdown.h"

/// The choices of the circle screens. Each has the number of the model's value that it stands for.
namespace Backend::Groups {

enum class Category { Roleplay = 1, Friend = 3, Discussion = 4, Writing_Circle = 5 };
enum class CategoryPretty { All = 0, Roleplay = 1, Friend = 3, Discussion = 4, Writing_Circle = 5 };
enum class Visibility { Public = 1, Private = 2 };
enum class VisibilityFilter { All = 0, Private = 2, Public = 1 };
enum class Order { Newest, Oldest };

using CategoryDropdown = EnumDropdown<Category, CircleCategory>;
using CategoryFilterDropdown = EnumDropdown<CategoryPretty, CircleCategory>;
using VisibilityDropdown = EnumDropdown<Visibility, CircleType>;
using VisibilityFilterDropdown = EnumDropdown<VisibilityFilter, CircleType>;
using OrderDropdown = EnumDropdown<Order>;

}
