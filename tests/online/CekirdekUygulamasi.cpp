#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The clients and the local servers need an event loop's application object, and nothing of the GUI: these
// tests link the core alone.
class TCekirdekUygulamaOrtami : public ::testing::Environment {
public:
    void SetUp() override {
        if (QCoreApplication::instance() != nullptr)
            return;
        static int argc = 1;
        static char ad[] = "test_online";
        static char* argv[] = {ad, nullptr};
        new QCoreApplication(argc, argv);
    }
};

const auto* const Ortam = ::testing::AddGlobalTestEnvironment(new TCekirdekUygulamaOrtami);

} // namespace
