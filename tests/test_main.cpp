#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Widget tests need no display; test discovery runs this too, outside CTest.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing asks for shared OpenGL contexts here, as in the program: the browser tests
    // rely on the report view's engine to make its own.
    // Without a language chosen, the words follow the desktop's language; the expected words
    // are English, whatever the desktop of the one who runs the tests speaks. The programs
    // the tests start inherit this.
    qunsetenv("LANGUAGE");
    qunsetenv("LC_MESSAGES");
    qputenv("LC_ALL", "C.UTF-8");
    QApplication app(argc, argv);
    // Dates and decimal separators in expected texts are written for this locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
