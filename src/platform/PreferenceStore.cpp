#include "platform/PreferenceStore.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "platform/FileMessages.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ";
// the reader of the log needs only what follows.
std::string WithoutExceptionTag(const std::string& message) {
  const size_t close = message.find("] ");
  return message.starts_with("[json.exception.") && close != std::string::npos
             ? message.substr(close + 2)
             : message;
}

// Why `value` cannot be a stored value, or empty when it can.
std::string ValueProblem(const json& value) {
  if (value.is_string()) return {};
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)) return {};
    return "integer " + value.dump() + " outside the range of an int";
  }
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    if (number >= INT_MIN && number <= INT_MAX) return {};
    return "integer " + value.dump() + " outside the range of an int";
  }
  if (value.is_number_float()) return "number " + value.dump() + " that is not an integer";
  return std::string(value.type_name()) + " instead of a string or an integer";
}

// `value` as the JSON library writes it inside the file, or nothing when it
// cannot be written: the file can only hold what its JSON can encode, and
// that means UTF-8.
template <class T>
std::optional<std::string> Encoded(const T& value) {
  try {
    return json(value).dump();
  } catch (const json::type_error&) {
    return std::nullopt;
  }
}

// A text as the library writes it inside the file. Printable ASCII with no
// quote or backslash, as keys and stored moments are, the library writes as
// it is between quotes; it is put together here without building a JSON value
// for it, which the moment set at every save would otherwise do twice.
std::optional<std::string> EncodedText(const std::string& text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
  });
  if (!plain) return Encoded(text);
  std::string encoded;
  encoded.reserve(text.size() + 2);
  encoded += '"';
  encoded += text;
  encoded += '"';
  return encoded;
}

// One member of the file, as the library's indented dump writes it.
std::string Line(const std::string& encodedKey, const std::string& encodedValue) {
  std::string line;
  line.reserve(encodedKey.size() + 2 + encodedValue.size());
  line += encodedKey;
  line += ": ";
  line += encodedValue;
  return line;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log, FileStore& files,
                                 BackgroundWriter* writer)
    : file_(std::move(file)), log_(log), files_(files), writer_(writer) {
  Load();
}

bool PreferenceStore::HasKey(const std::string& key) const {
  return entries_.contains(key);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return fallback;
  const auto* text = std::get_if<std::string>(&found->second);
  return text ? *text : fallback;
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return fallback;
  const auto* number = std::get_if<int>(&found->second);
  return number ? *number : fallback;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
  std::optional<std::string> encoded = EncodedText(value);
  if (!encoded) {
    log_.Error("preference " + QuotedPath(key) + " not set in " + QuotedPath(file_) +
               ": its value is not valid UTF-8");
    return;
  }
  Set(key, value, std::move(*encoded));
}

void PreferenceStore::SetInt(const std::string& key, int value) {
  Set(key, value, *Encoded(value));
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (entries_.erase(key) == 0) return;
  lines_.erase(key);
  Save();
}

void PreferenceStore::Load() {
  const FileStore::Look look = files_.LookAt(file_);
  if (look.kind == FileStore::Kind::Missing) return;
  if (!look.problem.empty()) return LeaveAlone("cannot be checked: " + look.problem);
  // A FIFO, a device or a socket holds no preferences, and reading one could
  // wait forever: it is put aside as a damaged file is. A folder may hold
  // someone's files, so it stays where it is.
  if (look.kind == FileStore::Kind::Other) return MoveAside("is not a regular file");
  if (look.kind != FileStore::Kind::Regular) return LeaveAlone("is not a regular file");
  if (look.size > kMaxFileBytes) {
    return MoveAside("is " + std::to_string(look.size) +
                     " bytes, larger than a preference file can be");
  }

  // Bounded even if the file grew since it was measured.
  std::string text;
  if (auto problem = files_.Read(file_, text, kMaxFileBytes)) {
    if (files_.LookAt(file_).size > kMaxFileBytes)
      return MoveAside("is larger than a preference file can be");
    return LeaveAlone("cannot be read: " + *problem);
  }

  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& e) {
    // Also a number past the range of a double, which nlohmann reports as out_of_range.
    return MoveAside("is not valid JSON: " + WithoutExceptionTag(e.what()));
  }
  if (!document.is_object()) {
    return MoveAside(std::string("holds ") + document.type_name() + " instead of an object");
  }
  for (const auto& [key, value] : document.items()) {
    if (const std::string problem = ValueProblem(value); !problem.empty()) {
      return MoveAside("has key " + QuotedPath(key) + " holding " + problem);
    }
  }
  for (const auto& [key, value] : document.items()) {
    // The parser let in nothing but UTF-8, so each entry encodes.
    if (value.is_string()) {
      const std::string& text = value.get_ref<const std::string&>();
      entries_.emplace(key, text);
      lines_.emplace(key, Line(*Encoded(key), *Encoded(text)));
    } else {
      const int number = value.get<int>();
      entries_.emplace(key, number);
      lines_.emplace(key, Line(*Encoded(key), *Encoded(number)));
    }
  }
}

void PreferenceStore::LeaveAlone(const std::string& problem) {
  log_.Error("preference file " + QuotedPath(file_) + " " + problem +
             "; it is left alone and changes this session stay in memory");
  persistent_ = false;
  writeProblem_ = "preference file " + QuotedPath(file_) + " " + problem;
}

void PreferenceStore::MoveAside(const std::string& problem) {
  entries_.clear();
  lines_.clear();
  fs::path aside = file_;
  aside += ".corrupt";
  for (int number = 1; files_.Exists(aside); ++number) {
    aside = file_;
    aside += ".corrupt." + std::to_string(number);
  }
  if (auto failed = files_.Rename(file_, aside)) {
    log_.Error("preference file " + QuotedPath(file_) + " " + problem +
               "; it could not be moved aside to " + QuotedPath(aside) + " (" + *failed +
               "), so it is left alone and changes this session stay in memory");
    persistent_ = false;
    writeProblem_ = *failed;
    return;
  }
  log_.Error("preference file " + QuotedPath(file_) + " " + problem + "; kept as " +
             QuotedPath(aside) + ", starting with empty preferences");
}

void PreferenceStore::Set(const std::string& key, Value value, std::string encodedValue) {
  const std::optional<std::string> encodedKey = EncodedText(key);
  if (!encodedKey) {
    log_.Error("preference key not set in " + QuotedPath(file_) + ": the key is not valid UTF-8");
    return;
  }
  const auto found = entries_.find(key);
  if (found != entries_.end() && found->second == value) return;
  entries_.insert_or_assign(key, std::move(value));
  lines_.insert_or_assign(key, Line(*encodedKey, encodedValue));
  Save();
}

std::string PreferenceStore::Text() const {
  if (lines_.empty()) return "{}\n";
  std::size_t size = 4;
  for (const auto& [key, line] : lines_) size += line.size() + 4;
  std::string text;
  text.reserve(size);
  text += "{\n";
  bool first = true;
  for (const auto& [key, line] : lines_) {
    if (!first) text += ",\n";
    first = false;
    text += "  ";
    text += line;
  }
  text += "\n}\n";
  return text;
}

std::string PreferenceStore::Failure() const {
  return "cannot save preferences to " + QuotedPath(file_) + ": ";
}

std::optional<std::string> PreferenceStore::WriteFile(FileStore& files, const fs::path& file,
                                                      const std::string& text) {
  std::optional<std::string> problem = files.Write(file, text);
  if (problem && file.has_parent_path()) {
    // The folder is made on the first change, and again should it go away.
    // Seeing to it only when a write fails spares a look at the folder on
    // each write; a folder that is there changes nothing, so the second
    // write fails as the first did.
    if (auto failed = files.MakeFolders(file.parent_path())) return failed;
    problem = files.Write(file, text);
  }
  return problem;
}

void PreferenceStore::Save() {
  // The file we could not read stays where it is until someone looks at it.
  if (!persistent_) return;

  if (writer_ == nullptr) {
    Written(WriteFile(files_, file_, Text()));
    return;
  }
  auto problem = std::make_shared<std::optional<std::string>>();
  writer_->Submit(
      file_.string(),
      [&files = files_, file = file_, text = Text(), problem] {
        try {
          *problem = WriteFile(files, file, text);
        } catch (const std::exception& e) {
          // Off the main loop nothing would catch it, and the game would end.
          *problem = e.what();
        }
      },
      [this, problem] { Written(*problem); });
}

void PreferenceStore::Written(const std::optional<std::string>& problem) {
  if (!problem) {
    if (writeProblem_) log_.Info("preferences are saved to " + QuotedPath(file_) + " again");
    writeProblem_.reset();
    return;
  }
  // A folder that refuses every write would otherwise fill the log at every
  // change: the first failure is told, and a new reason.
  const std::string message = Failure() + *problem;
  if (message != writeProblem_) log_.Error(message);
  writeProblem_ = message;
}

}  // namespace engine
