/*
 * Runs a JSON-backed preference store against real files in a temporary folder and checks what it
 * keeps in memory, what it puts on disk and what it logs. A test seeds or breaks the path, opens a
 * store on it, changes values through the setters, then compares the entries, the file's bytes and
 * the last error. Later writes still report into the log given at opening, so that log has to
 * outlive the store. Bad content is moved aside and the path reused, while an unreadable file or a
 * folder stays in place and changes live in memory only.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/Deadline.h"
#include "support/WithoutPermissionOverride.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file, so existence
// needs its own check. Binary mode keeps the bytes exact for comparison.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text is written out before a
  // store opens the path. Missing parent folders are not created.
  std::ofstream(path, std::ios::binary) << text;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class PreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    log_.SetSink(nullptr);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep test processes running side by side out of one another's
    // folder. The removal below clears what an earlier run with the same id left behind.
    folder_ =
        fs::temp_directory_path() / ("gw-prefs-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "prefs.json";
  }
  // Also runs after a failed ASSERT or a skip. The mode 000 file goes too, since deleting it needs
  // rights on the folder, not on the file.
  void TearDown() override { fs::remove_all(folder_); }

  // Searches from the newest entry back and passes over other levels. With no error logged it
  // returns an empty string, so a Contains check on it simply fails.
  std::string LastError() const {
    for (auto it = log_.Entries().rbegin(); it != log_.Entries().rend(); ++it) {
      if (it->level == LogLevel::Error) return it->message;
    }
    return "";
  }

  Log log_;
  fs::path folder_;
  fs::path file_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningAsTypedJson) {
  // Neither of the two parent folders exists, so the store has to make both before its file can
  // appear.
  const fs::path nested = folder_ / "not" / "yet" / "there.json";
  {
    PreferenceStore store(nested, log_);
    EXPECT_TRUE(store.Entries().empty());
    store.SetString("name", "Größe \"quoted\"\nline");
    store.SetString("empty", "");
    store.SetInt("max", INT_MAX);
    store.SetInt("min", INT_MIN);
    store.SetInt("flip", 7);
    // The last write decides the type as well as the value: the integer 7 must leave no trace.
    store.SetString("flip", "now a string");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    store.DeleteKey("never there");
  }
  // The first store is gone by now, so these values can come only from the file.
  const PreferenceStore reopened(nested, log_);
  EXPECT_EQ(log_.ErrorCount(), 0);
  const std::map<std::string, PreferenceStore::Value> expected = {
      {"empty", ""},    {"flip", "now a string"},           {"max", INT_MAX},
      {"min", INT_MIN}, {"name", "Größe \"quoted\"\nline"},
  };
  EXPECT_EQ(reopened.Entries(), expected);
  EXPECT_EQ(reopened.file(), nested);

  const nlohmann::json document = nlohmann::json::parse(ReadFile(nested));
  EXPECT_TRUE(document.at("min").is_number_integer());
  EXPECT_TRUE(document.at("flip").is_string());
  EXPECT_FALSE(fs::exists(nested.string() + ".tmp"));
}

// What the file must hold for `entries`: the JSON library's own indented dump.
std::string DumpOf(const std::map<std::string, PreferenceStore::Value>& entries) {
  // Starting from an explicit object matters for an empty map: a default document would dump as
  // null, not as {}.
  nlohmann::json document = nlohmann::json::object();
  for (const auto& [key, value] : entries)
    std::visit([&document, &key](const auto& v) { document[key] = v; }, value);
  return document.dump(2) + "\n";
}

TEST_F(PreferenceStoreTest, TheFileFollowsEveryChangeAndAReopening) {
  const fs::path file = folder_ / "data" / "prefs.json";
  {
    PreferenceStore store(file, log_);
    // Mixes bytes JSON must escape (quote, tab, 0x01, backslash) with ones the library writes as
    // they are (the slash and the UTF-8 letters).
    store.SetString("b", "Größe \"quoted\"\t\x01/\\");
    store.SetInt("a", -5);
    store.SetString("c", "3");
    EXPECT_EQ(ReadFile(file), DumpOf(store.Entries()));
    // Key c held the text "3" and now holds the number 3, so its quotes must vanish from the file.
    store.SetInt("c", 3);
    store.DeleteKey("a");
    EXPECT_EQ(ReadFile(file), DumpOf(store.Entries()));
  }
  PreferenceStore reopened(file, log_);
  reopened.SetString("d\n", "new");
  EXPECT_EQ(ReadFile(file), DumpOf(reopened.Entries()));
  // b and c came from the file and the key with the newline is new; a was deleted before the
  // reopening.
  EXPECT_EQ(reopened.Entries().size(), 3u);

  fs::remove_all(file.parent_path());
  reopened.SetString("d\n", "again");
  EXPECT_EQ(ReadFile(file), DumpOf(reopened.Entries())) << "a folder that went away is made again";
  // Deleting the last key still writes the file, which then holds an empty object instead of
  // disappearing.
  for (const char* key : {"b", "c", "d\n"}) reopened.DeleteKey(key);
  EXPECT_EQ(ReadFile(file), "{}\n");
  EXPECT_EQ(log_.ErrorCount(), 0) << LastError();
}

TEST_F(PreferenceStoreTest, TextsWithAndWithoutBytesToEscapeAreWrittenAsTheLibraryWritesThem) {
  const fs::path file = folder_ / "prefs.json";
  std::string plain;  // every byte the file holds as it is
  for (int c = 0x20; c <= 0x7e; ++c)
    if (c != '"' && c != '\\') plain += static_cast<char>(c);
  PreferenceStore store(file, log_);
  // Samples both sides of the escaping rule: 0x1f is the last control byte that needs it, while
  // 0x7f and the two-byte letter stay raw.
  for (const std::string odd : {"\x1f", "\x7f", "\"", "\\", "\n", "\xc3\xa9"}) {
    // The odd bytes come first in a value here and last in a key below, so both ends of a long
    // plain run are covered. This key is replaced on each pass while the other is new, leaving
    // seven entries after six passes.
    store.SetString(plain, odd + plain);
    store.SetString(plain + odd, plain);
    EXPECT_EQ(ReadFile(file), DumpOf(store.Entries())) << odd;
  }
  EXPECT_EQ(log_.ErrorCount(), 0) << LastError();
}

TEST_F(PreferenceStoreTest, TypedGettersFallBackOnAbsenceOrTheOtherType) {
  PreferenceStore store(file_, log_);
  store.SetInt("count", 3);
  store.SetString("title", "grove");
  EXPECT_TRUE(store.HasKey("count"));
  EXPECT_TRUE(store.HasKey("title"));
  EXPECT_FALSE(store.HasKey("missing"));

  EXPECT_EQ(store.GetInt("count", -1), 3);
  // The stored text is not converted: a value of the other type counts as absent and yields the
  // fallback.
  EXPECT_EQ(store.GetInt("title", -1), -1);
  EXPECT_EQ(store.GetInt("missing", -1), -1);
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetString("title", "x"), "grove");
  EXPECT_EQ(store.GetString("count", "x"), "x");
  EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(PreferenceStoreTest, TextThatJsonCannotHoldIsRefusedAndNothingChanges) {
  PreferenceStore store(file_, log_);
  store.SetString("kept", "yes");
  const std::string before = ReadFile(file_);

  // These two bytes can never occur in UTF-8. The key used next is a lead byte without its
  // continuation, so both a bad value and a bad key are tried.
  store.SetString("bad", "\xff\xfe");
  EXPECT_TRUE(Contains(LastError(), "'bad'"));
  store.SetInt("\xc3", 1);
  EXPECT_EQ(log_.ErrorCount(), 2);
  EXPECT_FALSE(store.HasKey("bad"));
  EXPECT_EQ(store.Entries().size(), 1u);
  EXPECT_EQ(ReadFile(file_), before);
  EXPECT_TRUE(Contains(LastError(), file_.string()));
}

TEST_F(PreferenceStoreTest, CorruptFileIsReportedKeptAsideAndTheStoreStartsEmpty) {
  struct Case {
    std::string content;
    std::string problem;  // part of the message that says what is wrong
  };
  // The integer limits are missed by one: 2147483648 is INT_MAX + 1 and -2147483649 is INT_MIN -
  // 1. 1e40 still fits a double, so it parses and fails as a non-integer, while 1e400 already
  // fails in the parser. The padded case exceeds the size limit by the 19 bytes around its spaces.
  const Case cases[] = {
      {"{\"a\": 1", "not valid JSON"},
      {"", "not valid JSON"},
      {"{\"a\": \"\xff\"}", "UTF-8"},
      {"[1, 2]", "array instead of an object"},
      {"\"text\"", "string instead of an object"},
      {"{\"ok\": 1, \"a\": true}", "'a' holding boolean"},
      {"{\"a\": null}", "'a' holding null"},
      {"{\"a\": {\"b\": 1}}", "'a' holding object"},
      {"{\"a\": 1.5}", "not an integer"},
      {"{\"a\": 2147483648}", "outside the range"},
      {"{\"a\": -2147483649}", "outside the range"},
      {"{\"a\": 1e40}", "not an integer"},
      {"{\"a\":1e400}", "number overflow"},
      {"{\"a\": -1e999}", "number overflow"},
      {"{\"a\": 1, \"pad\": \"" + std::string(PreferenceStore::kMaxFileBytes, ' ') + "\"}",
       "larger than a preference file can be"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.substr(0, 40));
    // A copy left by the previous case would push this one to a numbered name, and the check for
    // the plain .corrupt name would fail.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WriteFile(file_, c.content);
    Log log;
    log.SetSink(nullptr);

    PreferenceStore store(file_, log);
    // Has to be fatal, because the next line takes the last log entry and needs one to exist.
    ASSERT_EQ(log.ErrorCount(), 1);
    const std::string& message = log.Entries().back().message;
    EXPECT_TRUE(Contains(message, file_.string())) << message;
    EXPECT_TRUE(Contains(message, c.problem)) << message;
    EXPECT_TRUE(Contains(message, file_.string() + ".corrupt")) << message;
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(ReadFile(file_.string() + ".corrupt"), c.content);

    // With the bad file moved away the path is free again, so this write lands on disk and a
    // second store reads it without a new error.
    store.SetInt("fresh", 1);
    EXPECT_EQ(PreferenceStore(file_, log).GetInt("fresh"), 1);
    EXPECT_EQ(log.ErrorCount(), 1);
  }
}

TEST_F(PreferenceStoreTest, AFileOfTheLargestSizeAllowedIsRead) {
  const std::string head = "{\"a\": 7, \"pad\": \"";
  // The head and the two closing characters are subtracted from the padding, so the file hits the
  // limit exactly: the limit itself is still accepted.
  WriteFile(file_,
            head + std::string(PreferenceStore::kMaxFileBytes - head.size() - 2, ' ') + "\"}");
  ASSERT_EQ(fs::file_size(file_), PreferenceStore::kMaxFileBytes);
  const PreferenceStore store(file_, log_);
  EXPECT_EQ(log_.ErrorCount(), 0) << LastError();
  EXPECT_EQ(store.GetInt("a"), 7);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsReportedLeftAloneAndNeverWrittenOver) {
  WriteFile(file_, "{\"level\": 12}");
  fs::permissions(file_, fs::perms::none);
  {
    const testing_support::WithoutPermissionOverride unprivileged;
    // Probes whether mode 000 really blocks this user. If the file opens anyway, the situation
    // under test cannot be produced.
    if (std::ifstream(file_).is_open()) GTEST_SKIP() << "this user reads files of mode 000";

    PreferenceStore store(file_, log_);
    ASSERT_EQ(log_.ErrorCount(), 1);
    EXPECT_TRUE(Contains(LastError(), file_.string())) << LastError();
    EXPECT_TRUE(Contains(LastError(), "cannot be read: cannot open")) << LastError();
    EXPECT_TRUE(Contains(LastError(), "Permission denied")) << LastError();
    EXPECT_TRUE(Contains(LastError(), "left alone")) << LastError();
    EXPECT_TRUE(store.Entries().empty());

    // Had this reached the disk, the stored 12 would be lost. The value stays in memory, and the
    // write that does not happen adds no second error.
    store.SetInt("level", 1);
    EXPECT_EQ(store.GetInt("level"), 1) << "the store still works in memory";
    EXPECT_EQ(log_.ErrorCount(), 1);
  }
  // Needed before the file can be read back to prove that its content is untouched.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadFile(file_), "{\"level\": 12}");
  EXPECT_FALSE(fs::exists(file_.string() + ".corrupt"));
  EXPECT_FALSE(fs::exists(file_.string() + ".tmp"));
}

TEST_F(PreferenceStoreTest, EarlierCorruptCopiesAreNotOverwritten) {
  const std::string corrupt = file_.string() + ".corrupt";
  WriteFile(corrupt, "first");
  WriteFile(corrupt + ".1", "second");
  // Not valid JSON, so opening moves it aside. The plain name and .1 are taken, which leaves .2 as
  // the first free one.
  WriteFile(file_, "third");

  const PreferenceStore store(file_, log_);
  EXPECT_TRUE(Contains(LastError(), corrupt + ".2"));
  EXPECT_EQ(ReadFile(corrupt), "first");
  EXPECT_EQ(ReadFile(corrupt + ".1"), "second");
  EXPECT_EQ(ReadFile(corrupt + ".2"), "third");
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PreferenceStoreTest, FailedWriteIsReportedAndLeavesWhatWasOnDisk) {
  struct Case {
    const char* name;
    // Runs after one successful write, so there is a good file on disk for the failing write to
    // endanger.
    std::function<void(const fs::path& file)> breakDisk;
    const char* reason;
  };
  const Case cases[] = {
      {"temporary file cannot be created",
       [](const fs::path& file) { fs::create_directory(file.string() + ".tmp"); },
       "Is a directory"},
      {"target became a folder",
       [](const fs::path& file) {
         fs::remove(file);
         // The inner folder gives the later check something to find: a store that cleared the way
         // for its file would have removed it.
         fs::create_directories(file / "inside");
       },
       "Is a directory"},
      {"data folder is a file",
       [](const fs::path& file) {
         fs::remove_all(file.parent_path());
         WriteFile(file.parent_path(), "in the way");
       },
       "cannot create folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path data = folder_ / c.name;
    const fs::path file = data / "prefs.json";
    PreferenceStore store(file, log_);
    store.SetInt("level", 1);
    ASSERT_EQ(log_.ErrorCount(), 0);
    c.breakDisk(file);
    // Only the first case still has a regular file here. In the others the text stays empty and
    // the comparison below is skipped.
    const std::string before = fs::is_regular_file(file) ? ReadFile(file) : "";
    const bool wasFolder = fs::is_directory(file);

    store.SetInt("level", 2);
    ASSERT_EQ(log_.ErrorCount(), 1);
    EXPECT_TRUE(Contains(LastError(), file.string())) << LastError();
    EXPECT_TRUE(Contains(LastError(), c.reason)) << LastError();
    EXPECT_EQ(store.GetInt("level"), 2);
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(ReadFile(file), before);
    }
    if (wasFolder) {
      EXPECT_TRUE(fs::exists(file / "inside"));
    }
    // Asks for a regular file, not mere existence, because the first case put a folder at this
    // very path.
    EXPECT_FALSE(fs::is_regular_file(file.string() + ".tmp"));
    // Assigning into the same object resets the error count for the next case; the fresh log needs
    // its sink cleared again.
    log_ = Log();
    log_.SetSink(nullptr);
  }
}

TEST_F(PreferenceStoreTest, FolderAtTheFilePathIsLeftAloneAndChangesStayInMemory) {
  fs::create_directories(file_ / "inside");
  PreferenceStore store(file_, log_);
  ASSERT_EQ(log_.ErrorCount(), 1);
  EXPECT_TRUE(Contains(LastError(), file_.string()));
  EXPECT_TRUE(Contains(LastError(), "not a regular file"));

  // Unlike corrupt content, a folder is not renamed. The setter works in memory, and the problem
  // stays readable through writeProblem.
  store.SetString("still", "works");
  EXPECT_EQ(store.GetString("still"), "works");
  EXPECT_TRUE(fs::exists(file_ / "inside"));
  EXPECT_FALSE(fs::exists(file_.string() + ".corrupt"));
  ASSERT_TRUE(store.writeProblem()) << "nothing reaches the disk this session";
  EXPECT_TRUE(Contains(*store.writeProblem(), "is not a regular file"));
}

TEST_F(PreferenceStoreTest, AFifoAtTheFilePathIsKeptAsideAtOnceAndTheStoreWritesAFileAnew) {
  ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
  // Opening a FIFO for reading can block until a writer appears, so the store runs under a
  // deadline and a hang shows up as an empty outcome. Error text and value come back joined by a
  // bar.
  const auto outcome = testing_support::WithDeadline(
      [&] {
        PreferenceStore store(file_, log_);
        store.SetInt("level", 3);
        return LastError() + "|" + std::to_string(store.GetInt("level"));
      },
      std::chrono::milliseconds(5000));
  ASSERT_TRUE(outcome) << "opening the store did not come back";
  EXPECT_TRUE(Contains(*outcome, "is not a regular file; kept as")) << *outcome;
  EXPECT_TRUE(Contains(*outcome, "|3")) << *outcome;
  EXPECT_TRUE(fs::is_fifo(file_.string() + ".corrupt"));
  ASSERT_TRUE(fs::is_regular_file(file_));
  EXPECT_EQ(nlohmann::json::parse(ReadFile(file_)), nlohmann::json({{"level", 3}}));
}

TEST_F(PreferenceStoreTest, WritesThatKeepFailingAreLoggedOnceUntilOneWorks) {
  PreferenceStore store(file_, log_);
  store.SetInt("level", 1);
  const fs::path temporary = file_.string() + ".tmp";
  // A folder at the temporary path makes the three writes of the loop fail, yet they add up to a
  // single log entry.
  fs::create_directory(temporary);
  for (int level = 2; level <= 4; ++level) store.SetInt("level", level);
  EXPECT_EQ(log_.ErrorCount(), 1);
  ASSERT_TRUE(store.writeProblem());
  // Named as the file the player has, not as the store's temporary file.
  EXPECT_TRUE(Contains(*store.writeProblem(), file_.string())) << *store.writeProblem();
  EXPECT_FALSE(Contains(*store.writeProblem(), ".tmp")) << *store.writeProblem();

  fs::remove(temporary);
  // One success clears the problem and ends the run of failures, so the failure after it is logged
  // as the second error.
  store.SetInt("level", 5);
  EXPECT_EQ(store.writeProblem(), std::nullopt);
  EXPECT_EQ(ReadFile(file_), "{\n  \"level\": 5\n}\n");
  fs::create_directory(temporary);
  store.SetInt("level", 6);
  EXPECT_EQ(log_.ErrorCount(), 2) << "a new run of failures is told again";
}

}  // namespace
}  // namespace engine
