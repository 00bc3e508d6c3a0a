#include <QApplication>
#include <QFont>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The windows need a QApplication; it is made once for the whole program, with the font mapping the program
// sets up at start, so that texts are measured in the font the user sees.
class TUygulamaOrtami : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char ad[] = "test_about";
        static char* argv[] = {ad, nullptr};
        QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
        FUygulama = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { FUygulama.reset(); }

private:
    std::unique_ptr<QApplication> FUygulama;
};

const auto* const Ortam = ::testing::AddGlobalTestEnvironment(new TUygulamaOrtami);

} // namespace
