#pragma once

// The widgets that a header names only by reference, so that it need not include their headers.
namespace Engine {
class Button;
class Image;
class Text;
}
