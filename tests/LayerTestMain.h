// main() of the tests of one layer below the windows: they link only that layer, so they
// cannot use TestKit.h, whose application set-up belongs to the program.
#pragma once

#include <QtTest>

// For a layer without widgets (text).
#define QOVARI_CORE_TEST_MAIN(TestObject) QTEST_GUILESS_MAIN(TestObject)

#ifdef QOVARI_FORMS_LAYER
#include "forms/Application.h"

// For the forms layer: the program's application object (fonts, style, error display).
#define QOVARI_FORMS_TEST_MAIN(TestObject)                                                                                       \
    int main(int argc, char **argv)                                                                                              \
    {                                                                                                                            \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                                      \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                                             \
        forms::Application app(argc, argv);                                                                                      \
        forms::Application::setTitle(QStringLiteral("Qovari面相手相V1.0"));                                                      \
        TestObject tc;                                                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                                    \
    }
#endif
