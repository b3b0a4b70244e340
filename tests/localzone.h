#pragma once

// Sets the local time zone of the test's process for one scope, as TZ tells the C library
// and Qt's local time, and puts the zone it found back at the end.

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

class TLocalZone {
public:
    explicit TLocalZone(const char* Zone)
        : FHad(qEnvironmentVariableIsSet("TZ")), FOld(qgetenv("TZ")) {
        qputenv("TZ", Zone);
        tzset();
    }
    ~TLocalZone() {
        if (FHad)
            qputenv("TZ", FOld);
        else
            qunsetenv("TZ");
        tzset();
    }
    TLocalZone(const TLocalZone&) = delete;
    TLocalZone& operator=(const TLocalZone&) = delete;

private:
    bool FHad;
    QByteArray FOld;
};
