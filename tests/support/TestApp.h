#pragma once

#include "support/AppHarness.h"

#include <gtest/gtest.h>

namespace quillomo {

/// The harness as tests use it: any logged error fails the test. One that provokes an error checks
/// `log.errors()` and then calls `log.clear()`.
class TestApp : public AppHarness {
public:
    using AppHarness::AppHarness;

    ~TestApp() {
        std::string errors;
        for (const std::string& error : log.errors())
            errors += '\n' + error;
        if (!errors.empty())
            ADD_FAILURE() << "Logged errors:" << errors;
    }
};

} // namespace quillomo
