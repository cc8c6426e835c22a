#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Offscreen, also where a test gives the offscreen screen's size.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
