#pragma once
// The help text as the help window builds it: a list of rich-text operations (add a line,
// change the attributes of the paragraph that receives the next line), and the paragraphs
// they produce. Indents are in points, as the operations give them. The lines are the Czech
// source texts; the window shows them translated under the context "HelpText".
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class THelpAlignment { Left, Centre };
enum class THelpNumbering { None, Bullet };

// Adds one paragraph (UTF-8 text) with the current attributes.
struct THelpAddLine {
    std::string_view text;
};

// Changes the attributes given; the others stay as they are.
struct THelpSetParagraph {
    std::optional<THelpAlignment> alignment;
    std::optional<THelpNumbering> numbering;
    std::optional<int> firstIndent; // points
};

struct THelpStep {
    std::optional<THelpAddLine> add; // set for an "add" step
    THelpSetParagraph set;           // used when add is not set
};

// The attributes of one paragraph. Without a bullet the first line starts at firstIndent and
// the later lines at firstIndent + leftIndent; with a bullet the bullet sits at firstIndent
// and every line of the text at firstIndent + leftIndent.
struct THelpParagraphFormat {
    THelpAlignment alignment = THelpAlignment::Left;
    THelpNumbering numbering = THelpNumbering::None;
    int firstIndent = 0; // points
    int leftIndent = 0;  // points
};

struct THelpParagraph {
    std::string_view text;
    THelpParagraphFormat format;
};

// Bullet numbering raises the left indent to at least this, in points.
constexpr int BulletLeftIndent = 10;

// The operations that build the help text, in order.
std::span<const THelpStep> HelpBuildSteps();

// The current attributes after one attribute change.
THelpParagraphFormat ApplyParagraphChange(THelpParagraphFormat format,
                                          const THelpSetParagraph &change);

// Runs the steps from the default attributes; one paragraph for each added line.
std::vector<THelpParagraph> RunHelpSteps(std::span<const THelpStep> steps);
