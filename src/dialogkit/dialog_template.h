#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Window templates as data, like a resource script: every control with its id, kind, caption,
// rectangle in dialog units and styles. The dialog base builds the widgets from them.
namespace dk {

inline constexpr int kNoId = -1;  // labels and group boxes that no code addresses

enum class ControlKind { PushButton, Edit, Label, GroupBox, Icon };

enum Style : std::uint32_t {
    kHidden = 1u << 0,
    kTabStop = 1u << 1,
    kBorder = 1u << 2,
    kDigitsOnly = 1u << 3,
    kCentered = 1u << 4,  // text centred horizontally
    kReadOnly = 1u << 5,
    kMultiline = 1u << 6,
    kAutoHScroll = 1u << 7,
    kDefaultButton = 1u << 8,
    kGroupStart = 1u << 9,
    kBitmapButton = 1u << 10,  // shows a picture instead of its caption
    kNoWrap = 1u << 11,
    kVCentered = 1u << 12,
    kNoScrollBars = 1u << 13,
};

struct ControlTemplate {
    int id = kNoId;
    ControlKind kind = ControlKind::Label;
    std::string_view caption;          // UTF-8
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::uint32_t styles = 0;
    int resourceId = 0;  // icon or bitmap shown by the control (see resources.h), 0 for none
    std::string_view accessibleName = {};  // for controls whose caption does not say what they are
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption;  // UTF-8
    int cx = 0, cy = 0;        // dialog units
    std::string_view fontFace;
    int fontPoints = 0;
    std::span<const ControlTemplate> controls;  // in tab order
};

}  // namespace dk
