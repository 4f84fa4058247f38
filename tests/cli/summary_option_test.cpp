// When the command line writes a summary, and where it finds the documents for it.
#include "cli/summary_option.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "cli/document_folder.h"
#include "cli/options.h"
#include "richtext/summary_file.h"

namespace velmorix::cli {
namespace {

namespace fs = std::filesystem;
using richtext::DocumentFolderOf;

TEST(SummaryOption, MadeOnlyWithANameAndValidDetailsAsTheWindowOffersIt) {
  const struct {
    std::vector<std::string_view> args;
    std::optional<std::string> reason;
  } cases[] = {
      {{"--name", "Ann", "--day", "1", "--month", "3", "--year", "1990"}, std::nullopt},
      // A message that leaves the details valid does not stop it.
      {{"--name", "Ann", "--day", "1", "--month", "3", "--year", "1990", "--time", "9am"},
       std::nullopt},
      {{"--name", "Ann", "--day", "31", "--month", "4", "--year", "1990"},
       "Please enter a valid day"},
      {{"--name", "Ann", "--day", "29", "--month", "2", "--year", "2001"},
       "Please enter a valid date"},
      {{"--name", "Ann", "--day", "1", "--month", "3"},
       "the summary needs the day, the month and the year of birth"},
      {{"--name", "   ", "--day", "1", "--month", "3", "--year", "1990"},
       "the summary needs a name"},
      {{"--day", "1", "--month", "3", "--year", "1990"}, "the summary needs a name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const Options options = std::get<Options>(ParseOptions(c.args));
    chart::ChartResult result;
    const auto outcome = chart::CalculateChart(options.details, result);
    EXPECT_EQ(NoSummaryReason(options.details, result, outcome), c.reason);
  }
}

class DocumentFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / "velmorix-documents-XXXXXX").string();
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    root_ = name;
    fs::create_directories(root_ / "prefix/bin");
    fs::create_directories(root_ / "prefix/share/velmorix");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Documents(const fs::path& folder) {
    std::ofstream(root_ / folder / "ARIES.rtf") << "{\\rtf1}";
  }

  fs::path root_;
};

TEST_F(DocumentFolderTest, BesideTheProgramThenTheSharedFolderThenTheOneBuiltIn) {
  const fs::path bin = root_ / "prefix/bin";
  EXPECT_EQ(DocumentFolderOf(bin, "/built/in"), "/built/in");
  Documents("prefix/share/velmorix");
  EXPECT_EQ(DocumentFolderOf(bin, "/built/in"), (root_ / "prefix/share/velmorix").string());
  Documents("prefix/bin");
  EXPECT_EQ(DocumentFolderOf(bin, "/built/in"), bin.string());
  EXPECT_EQ(DocumentFolderOf(fs::path(), "/built/in"), "/built/in");
}

TEST(ProgramFolder, TheFolderOfTheRunningProgram) {
  const fs::path folder = ProgramFolder("velmorix_cli_tests");
  EXPECT_TRUE(fs::exists(folder / fs::read_symlink("/proc/self/exe").filename()));
  EXPECT_TRUE(folder.is_absolute());
}

}  // namespace
}  // namespace velmorix::cli
