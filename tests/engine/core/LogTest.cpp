/*
 * Checks that line breaks and control characters in a message or its source are written out as
 * escapes, so one message stays one line.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Log, PrintsEachMessageOnOneLineWithoutRawEscapes) {
    const Log::Message message{Log::Level::Error, "the game cannot start: x\nerror: forged line\n\x1b]0;title\x07",
                               "Main\n/Host"};
    EXPECT_EQ(Log::ToLine(message),
              R"(error: Main\n/Host: the game cannot start: x\nerror: forged line\n\x1b]0;title\x07)");
}

} // namespace
