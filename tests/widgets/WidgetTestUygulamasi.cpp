#include "widgets/GenelU.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Widgets need one QApplication for the whole program, made before the first test. It is never freed: widgets
// that tests leave to static storage may outlive the last test. No message box may wait for a person.
class TWidgetUygulamaOrtami : public ::testing::Environment {
public:
    void SetUp() override {
        if (QApplication::instance() == nullptr) {
            static int argc = 1;
            static char ad[] = "test_widgets";
            static char* argv[] = {ad, nullptr};
            new QApplication(argc, argv);
        }
        Diyalog::OtomatikCevap(QMessageBox::Ok);
    }
};

const auto* const Ortam = ::testing::AddGlobalTestEnvironment(new TWidgetUygulamaOrtami);

} // namespace
