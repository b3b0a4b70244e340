#pragma once

// Runs the command line in the test's own process and keeps what it wrote.

#include "app/cli/ucommandline.h"

#include <gtest/gtest.h>

#include <string>

struct TOutcome {
    int Status = -1;
    std::string Out;
    std::string Err;
};

inline TOutcome RunCaptured(const QStringList& Arguments, const TClock& Clock) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    TOutcome outcome;
    outcome.Status = RunCommandLine(Arguments, Clock);
    outcome.Out = testing::internal::GetCapturedStdout();
    outcome.Err = testing::internal::GetCapturedStderr();
    return outcome;
}
