/*
 * Breaks coloured text into lines and works out sizes and positions for blocks of text. Tokenize
 * cuts the runs into words, spaces and breaks; LayOutText feeds these to a LineBuilder, which
 * measures each word and decides whether it joins the open line, starts a new one or is split.
 * Spaces are held back until the next word is known, so those before a break or at the end are not
 * placed. The remaining functions are independent of the line breaking and keep no state.
 */
#include "platform/sdl/TextLayout.h"

namespace engine::sdl {
namespace {

// Widths come from a font's measure; a rounding hair must not push a word
// that fits onto the next line.
constexpr float kFitTolerance = 0.01f;

struct Fragment {
  std::string text;
  Color color;
};

// A word, a stretch of spaces or a line break; words and spaces may span
// several colours.
struct Token {
  enum class Kind { Word, Spaces, Break };
  Kind kind;
  std::vector<Fragment> fragments;
};

// The bytes of a UTF-8 character, told from its first: 0xC3 gives 2, 0xE2 gives 3. A stray
// continuation byte counts as 1, so a walk over malformed text still moves on.
std::size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Going byte by byte is enough, because the bytes of a multi-byte UTF-8 character are all 0x80 or
// above and cannot be mistaken for a space, tab or newline.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> tokens;
  auto add = [&](Token::Kind kind, char c, Color color) {
    if (kind == Token::Kind::Break) {
      // Breaks are not merged, so two newlines in a row leave an empty line between them.
      tokens.push_back({kind, {}});
      return;
    }
    // A token carries on over a change of run: "ab" in red followed by "cd" in blue is one word of
    // two fragments, and no line break falls between the colours just for that.
    if (tokens.empty() || tokens.back().kind != kind) tokens.push_back({kind, {}});
    std::vector<Fragment>& fragments = tokens.back().fragments;
    if (fragments.empty() || !(fragments.back().color == color)) fragments.push_back({"", color});
    fragments.back().text += c;
  };
  for (const TextRun& run : runs) {
    for (char c : run.text) {
      if (c == '\n') {
        add(Token::Kind::Break, c, run.color);
      } else if (c == ' ' || c == '\t') {
        add(Token::Kind::Spaces, ' ', run.color);
      } else {
        add(Token::Kind::Word, c, run.color);
      }
    }
  }
  return tokens;
}

// The last of `lines_` is the open one, and there is one from the start. `measure_` is a
// reference, so the function must outlive the builder.
class LineBuilder {
 public:
  LineBuilder(float wrapWidth, const MeasureText& measure)
      : wrap_(wrapWidth), measure_(measure), lines_(1) {}

  float Width(const std::vector<Fragment>& fragments) const {
    float width = 0;
    for (const Fragment& f : fragments) width += measure_(f.text);
    return width;
  }

  void AddWord(const std::vector<Fragment>& word, const std::vector<Fragment>& spacesBefore) {
    const float wordWidth = Width(word);
    if (wrap_ <= 0) {
      PlaceAll(spacesBefore);
      PlaceAll(word);
      return;
    }
    // With a wrap width of 100, a line of 60 and a space of 5, a word of 35 still joins the line,
    // while one of 36 starts the next and the space is dropped.
    if (line().pieces.empty()) {
      PlaceAll(spacesBefore);  // indentation at the start of a paragraph
    } else if (line().width + Width(spacesBefore) + wordWidth <= wrap_ + kFitTolerance) {
      PlaceAll(spacesBefore);
    } else {
      NewLine();
    }
    // Checked again, since a word may be too wide even for a fresh line, or for what an
    // indentation leaves of it.
    if (line().width + wordWidth <= wrap_ + kFitTolerance) {
      PlaceAll(word);
    } else {
      BreakWord(word);
    }
  }

  void NewLine() { lines_.emplace_back(); }

  std::vector<TextLine> Finish() { return std::move(lines_); }

 private:
  TextLine& line() { return lines_.back(); }

  void PlaceAll(const std::vector<Fragment>& fragments) {
    for (const Fragment& f : fragments) Place(f.text, f.color);
  }

  void Place(const std::string& text, Color color) {
    if (text.empty()) return;
    TextLine& current = line();
    // Text of the same colour joins the last piece, which is then measured as a whole: with
    // kerning, the width of a joined string can differ from the sum of its parts.
    if (!current.pieces.empty() && current.pieces.back().color == color) {
      current.pieces.back().text += text;
    } else {
      current.pieces.push_back({text, color, current.width});
    }
    const LinePiece& last = current.pieces.back();
    current.width = last.x + measure_(last.text);
  }

  // Fills lines character by character; every line takes at least one
  // character, so even a line narrower than a letter makes progress.
  void BreakWord(const std::vector<Fragment>& word) {
    for (const Fragment& f : word) {
      std::string piece;
      for (std::size_t i = 0; i < f.text.size();) {
        const std::size_t length = CodePointLength(static_cast<unsigned char>(f.text[i]));
        const std::string character = f.text.substr(i, length);
        i += length;
        const std::string candidate = piece + character;
        const bool lineHasSomething = !line().pieces.empty() || !piece.empty();
        // The candidate is measured whole for the same reason. On overflow the piece so far closes
        // the line and the character opens the next.
        if (lineHasSomething && line().width + measure_(candidate) > wrap_ + kFitTolerance) {
          Place(piece, f.color);
          NewLine();
          piece = character;
        } else {
          piece = candidate;
        }
      }
      // The remainder stays on the open line, so the next word can follow it.
      Place(piece, f.color);
    }
  }

  float wrap_;
  const MeasureText& measure_;
  std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, float wrapWidth,
                                 const MeasureText& measure) {
  LineBuilder builder(wrapWidth, measure);
  std::vector<Fragment> pendingSpaces;
  for (const Token& token : Tokenize(runs)) {
    switch (token.kind) {
      case Token::Kind::Break:
        pendingSpaces.clear();
        builder.NewLine();
        break;
      case Token::Kind::Spaces:
        pendingSpaces.insert(pendingSpaces.end(), token.fragments.begin(), token.fragments.end());
        break;
      case Token::Kind::Word:
        builder.AddWord(token.fragments, pendingSpaces);
        pendingSpaces.clear();
        break;
    }
  }
  return builder.Finish();
}

float BestFitSize(float largest, float smallest, Vector2 box,
                  const std::function<Vector2(float)>& blockAt) {
  if (largest <= smallest) return largest;
  // From 20 down to 17.5 the sizes tried are 20, 19 and 18; 17.5 is then returned without being
  // tried.
  for (float size = largest; size > smallest; size -= 1) {
    const Vector2 block = blockAt(size);
    if (block.x <= box.x + kFitTolerance && block.y <= box.y + kFitTolerance) return size;
  }
  return smallest;
}

float HorizontalShare(TextAlignment alignment) {
  // Alignments are numbered row by row, three to a row: 5 has remainder 2, hence 1 (right), and
  // quotient 1, hence 0.5 (middle) in VerticalShare.
  return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float VerticalShare(TextAlignment alignment) {
  return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

Rect PlaceBlock(const Rect& area, float width, float height, TextAlignment alignment) {
  // A block 140 wide centred in an area 100 wide starts at -40 * 0.5 = -20 and sticks out 20 on
  // both sides.
  return {area.x + (area.width - width) * HorizontalShare(alignment),
          area.y + (area.height - height) * VerticalShare(alignment), width, height};
}

}  // namespace engine::sdl
