#include "resources/desktop/udesktoptexts.h"

#include <QtGlobal>

#include <array>

namespace {

constexpr std::array Texts{
    //: The program's name in the applications menu; keep it as it is unless your
    //: language writes names in another script.
    QT_TRANSLATE_NOOP("TDesktopEntry", "Trivane"),
    //: What kind of program it is, in the applications menu.
    QT_TRANSLATE_NOOP("TDesktopEntry", "Biorhythm Monitor"),
    //: The menu entry's tooltip.
    QT_TRANSLATE_NOOP("TDesktopEntry", "Today's biorhythm report in the notification area"),
    //: Words a menu search finds the program by, each followed by a semicolon, the last one
    //: too; no spaces around the semicolons.
    QT_TRANSLATE_NOOP("TDesktopEntry", "biorhythm;cycles;critical days;compatibility;calendar;"),
    //: The one line software centres show under the program's name.
    QT_TRANSLATE_NOOP("TDesktopEntry", "Biorhythm monitor in the notification area"),
    QT_TRANSLATE_NOOP("TDesktopEntry",
                      "Trivane lives in the notification area, where its icon takes the colour "
                      "of today's summary of your biorhythm cycles and shows a diamond on a "
                      "critical day. Its window shows a chart of seven cycles around today or "
                      "any chosen day, today's report and the critical days ahead; the chart "
                      "and the report move on to the new day by themselves."),
    QT_TRANSLATE_NOOP("TDesktopEntry", "One desktop notification on a critical day"),
    QT_TRANSLATE_NOOP("TDesktopEntry",
                      "Two people compared, side by side or combined, with their compatibility"),
    QT_TRANSLATE_NOOP("TDesktopEntry",
                      "Critical days exported to a calendar program as an iCalendar file"),
    QT_TRANSLATE_NOOP("TDesktopEntry", "Saved people, imported from and exported to vCard files"),
    QT_TRANSLATE_NOOP("TDesktopEntry", "Light and dark themes and a colour-blind-safe palette"),
    QT_TRANSLATE_NOOP("TDesktopEntry",
                      "English, German, Spanish, Portuguese, French, Italian and Dutch"),
    QT_TRANSLATE_NOOP("TDesktopEntry",
                      "From the command line it writes the report as HTML, JSON or PDF, draws "
                      "the chart as PNG, JPEG, SVG or PDF, lists critical days as text, HTML, "
                      "JSON or an iCalendar file, compares two people, writes one line for "
                      "status bars and finds the best days of a group of people."),
};

}  // namespace

std::span<const char* const> DesktopTexts() {
    return Texts;
}
