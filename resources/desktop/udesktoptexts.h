#pragma once

#include <span>

// The English texts of the menu entry (resources/trivane.desktop) and of the AppStream
// metainfo (resources/trivane.metainfo.xml.in) that the translation files hold, in the
// context DesktopTextContext. They are listed in a source file because lupdate reads only
// code; trivane_desktopfiles refuses a text of either file that is missing here, and a text
// here that neither file has.
inline constexpr const char* DesktopTextContext = "TDesktopEntry";

std::span<const char* const> DesktopTexts();
