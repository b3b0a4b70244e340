#pragma once

// The program in the notification area as the tests run it: a notification area is always
// there, so its icon is made as soon as it starts, and its clock is the test's. Its window is
// the program given; /bin/false stands in where no window is ever shown.

#include "app/tray/utrayprogram.h"
#include "bio/udays.h"

#include <QString>

class TTestTray : public TTrayProgram {
public:
    explicit TTestTray(TDateTime* Now,
                       const TWindowProgram& Window = {QStringLiteral("/bin/false"), {}, {}, 1000})
        : TTrayProgram(Window, [Now] { return *Now; }) {
        FollowTrayHosts();
    }
    bool TrayAvailable() const override { return true; }
};
