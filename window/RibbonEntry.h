#pragma once

#include <cstddef>

// One item of a ribbon page as the page tables list it.  Texts are
// translated when the item is made; a null tool tip is the text.
struct RibbonEntry
{
    enum Kind {
        Button,         // tool button, text under icon
        MenuButton,     // the button runs its command, the arrow opens its menu
        InstantMenu,    // a press opens the menu; no command
        CheckButton,    // the hub sets its checked state
        CheckMenuButton,
        Action,         // an entry of the last menu
        CheckAction,
        Submenu,        // a submenu of the last menu; the next actions go there
        Separator,      // on the bar
        MenuSeparator,  // in the last menu (or submenu)
    };
    Kind kind;
    const char *text;
    const char *toolTip;
    const char *icon;
    const char *registryName;
    const char *command;
    // The button's narrowest width, so that short texts line up; a longer
    // (translated) text widens it.
    int minimumWidth;
};

template <size_t N>
constexpr size_t EntryCount(const RibbonEntry (&)[N])
{
    return N;
}
