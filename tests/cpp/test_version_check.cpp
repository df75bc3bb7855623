/*
 * Runs the interpreter-version rule over pairs of version texts, and prints both texts when a pair
 * fails.
 */
#include <gtest/gtest.h>

#include "version_check.h"

namespace {

struct VersionCase {
  const char* compiled_for;
  const char* interpreter;
  bool accepted;
};

TEST(VersionCheck, AcceptsTheCompiledForVersionOnly) {
  // Refusals come about in two ways: "3.12.0" and the shorter "3.1" differ from "3.11" within the
  // compared length, while "3.110.1" matches it and fails on the digit that follows.
  const VersionCase cases[] = {
      {"3.11", "3.11.2 (main, Mar 13 2023, 12:18:29) [GCC 12.2.0]", true},
      {"3.11", "3.11", true},
      {"3.11", "3.11+", true},
      {"3.11", "3.1", false},
      {"3.11", "3.12.0", false},
      {"3.11", "3.110.1", false},
      {"3.11", "3.10.4", false},
      {"3.11", "", false},
      {"3.9", "3.9.13 (tags/v3.9.13)", true},
      {"3.9", "3.9", true},
      {"3.9", "3.90.1", false},
      {"3.9", "3.8.10", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extension::interpreter_version_accepted(c.compiled_for, c.interpreter), c.accepted)
        << "compiled for " << c.compiled_for << ", interpreter " << c.interpreter;
  }
}

}  // namespace
