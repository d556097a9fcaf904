/*
 * Checks that text resources load by slash-separated names without the .txt suffix, from embedded
 * copies or from a directory that takes precedence one file at a time, and that requiring an
 * absent name throws an error carrying that name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/TextResources.h"

TEST(TextResources, EmbeddedCopiesAndDirectoryOverride) {
  platform::TextResources embedded;
  ASSERT_TRUE(embedded.Load("Language/English").has_value());
  EXPECT_FALSE(embedded.Load("Language/Klingon").has_value());

  const auto dir = std::filesystem::temp_directory_path() / "tycoon-resources-test";
  std::filesystem::create_directories(dir / "Language");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // anything loads it.
  std::ofstream(dir / "Language" / "English.txt") << "x=override";
  platform::TextResources overridden(dir);
  EXPECT_EQ(overridden.Load("Language/English"), "x=override");
  EXPECT_TRUE(overridden.Load("Language/Chinese").has_value());  // falls back to the embedded copy
  std::filesystem::remove_all(dir);
}

TEST(TextResources, MissingResourceNamesIt) {
  platform::TextResources r;
  try {
    r.Require("Scripts/Data/nothing");
    FAIL();
  } catch (const platform::ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("Scripts/Data/nothing"), std::string::npos);
  }
}
