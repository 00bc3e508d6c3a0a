#include "app/Gorunum.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Fonts, palettes and widgets need one QApplication for the whole program, made before the first test and with
// the look the program applies at start, so that colours and fonts are those the user sees. It is never freed:
// widgets that tests leave to static storage may outlive the last test.
class TGridUygulamaOrtami : public ::testing::Environment {
public:
    void SetUp() override {
        if (QApplication::instance() != nullptr)
            return;
        static int argc = 1;
        static char ad[] = "test_grid";
        static char* argv[] = {ad, nullptr};
        GorunumUygula(*new QApplication(argc, argv));
    }
};

const auto* const Ortam = ::testing::AddGlobalTestEnvironment(new TGridUygulamaOrtami);

} // namespace
