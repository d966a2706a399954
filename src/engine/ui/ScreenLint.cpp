#include "engine/ui/ScreenLint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/ImageStore.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine::ui
{

namespace
{

// What one shown object is, in drawing order.
struct Node
{
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Rect screen;  // its rectangle
    Rect visible; // the part the masks above it leave
    float alpha = 1.0f;
    size_t order = 0;
};

// An image drawn opaquely enough to hide what lies under it.
struct Cover
{
    GameObject* object = nullptr;
    Rect visible;
    size_t order = 0;
};

bool Empty(const Rect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

// A log line of a resource the run looked for and did not find: the resource lookup's
// "[ResourceNotFound]" and the sound player's "Not loaded" lines, which spell it "Not Loaded"
// too.
bool IsMissingResourceLine(std::string_view message)
{
    if (message.find("[ResourceNotFound]") != std::string_view::npos)
        return true;
    constexpr std::string_view NotLoaded = "not loaded";
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::search(message.begin(), message.end(), NotLoaded.begin(), NotLoaded.end(),
                       [&](char a, char b) { return lower(a) == b; }) != message.end();
}

bool ContainsRect(const Rect& outer, const Rect& inner, float slack)
{
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

template <class T>
T* Enabled(const GameObject& object)
{
    T* c = object.GetComponent<T>();
    return c != nullptr && c->Enabled() && !c->IsDestroyPending() ? c : nullptr;
}

void Walk(GameObject& object, float alpha, std::optional<Rect> clip, std::vector<Node>& out)
{
    if (!object.ActiveSelf() || object.IsDestroyPending())
        return;
    if (const CanvasGroup* group = Enabled<CanvasGroup>(object))
        alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
    // A group faded to nothing hides everything below it.
    if (alpha <= 0.0f)
        return;
    auto* rect = object.GetComponent<RectTransform>();
    if (rect != nullptr)
    {
        const Rect screen = rect->CachedScreenRect();
        const Rect visible = clip ? Intersect(screen, *clip) : screen;
        out.push_back(Node{&object, rect, screen, visible, alpha, out.size()});
        if (Enabled<Mask>(object) != nullptr)
            clip = visible;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (GameObject* child = object.GetChild(i))
            Walk(*child, alpha, clip, out);
}

bool Below(const GameObject& object, const GameObject& ancestor)
{
    return &object == &ancestor || object.IsChildOf(&ancestor);
}

// Whether an image of `covers` drawn after `node` (and not one of its ancestors) lies over
// all of `box`.
bool Covered(const Node& node, const Rect& box, const std::vector<Cover>& covers)
{
    for (const Cover& c : covers)
        if (c.order > node.order && !Below(*node.object, *c.object) && ContainsRect(c.visible, box, 0.5f))
            return true;
    return false;
}

// Whether `object` is, or lies below, an object named as one of `names`.
bool UnderLayer(const GameObject& object, const std::vector<std::string>& names)
{
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
        if (std::find(names.begin(), names.end(), o->Name()) != names.end())
            return true;
    return false;
}

// Whether a component of `object` or of an object above it takes pointer events: where a
// tap that reaches `object` goes.
bool HandlesTaps(const GameObject& object)
{
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
        for (const auto& c : o->Components())
            if (c->IsActiveAndEnabled() && dynamic_cast<const PointerHandler*>(c.get()) != nullptr)
                return true;
    return false;
}

bool IsHangul(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

bool HasHangul(std::string_view text)
{
    for (size_t pos = 0; pos < text.size();)
    {
        if (IsHangul(Utf8::Decode(text, pos)))
            return true;
        pos += std::max<size_t>(1, Utf8::CharLength(text, pos));
    }
    return false;
}

std::string_view TrimSpace(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A text key as the tables name them: "ui_…" or "text_…", letters, digits and '_' only.
bool IsRawKey(std::string_view text)
{
    text = TrimSpace(text);
    const size_t prefix = text.starts_with("ui_") ? 3 : text.starts_with("text_") ? 5 : 0;
    if (prefix == 0 || text.size() == prefix)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The drawn lines of a label, as Text::Draw places them: their union, and the union with
// each line's leading trimmed (the glyphs' own band, for overlaps).
struct TextBox
{
    Rect drawn;
    Rect ink;
    float width = 0.0f;   // the widest line, screen pixels
    float height = 0.0f;  // all lines
    float leading = 0.0f; // line height beyond the font's pixel size, the tallest line's
    size_t lines = 0;
};

TextBox LayOut(const Text& text, const Placement& placement)
{
    TextBox box;
    const Rect r = placement.ScreenRect();
    const float sx = std::abs(placement.scale.x);
    const float sy = std::abs(placement.scale.y);
    const auto& lines = text.LayoutLines(placement.size.x, sy);
    box.lines = lines.size();
    for (const Text::Line& l : lines)
    {
        box.height += l.height * sy;
        box.width = std::max(box.width, l.width * sx);
        float size = 0.0f;
        for (const Text::Piece& p : l.pieces)
            size = std::max(size, p.size);
        if (size <= 0.0f)
            size = static_cast<float>(text.FontSize());
        box.leading = std::max(box.leading, (l.height - size) * sy);
    }
    const int anchor = static_cast<int>(text.Alignment());
    const int column = anchor % 3;
    const int row = anchor / 3;
    float top = r.y + r.height;
    if (row == 1)
        top -= (r.height - box.height) * 0.5f;
    else if (row == 2)
        top = r.y + box.height;
    bool first = true;
    float x0 = 0, x1 = 0, inkTop = top, inkBottom = top;
    for (const Text::Line& l : lines)
    {
        const float h = l.height * sy;
        const float w = l.width * sx;
        float left = r.x;
        if (column == 1)
            left += (r.width - w) * 0.5f;
        else if (column == 2)
            left += r.width - w;
        if (w > 0.0f)
        {
            x0 = first ? left : std::min(x0, left);
            x1 = first ? left + w : std::max(x1, left + w);
            first = false;
        }
        top -= h;
        inkBottom = top;
    }
    box.drawn = {x0, inkBottom, std::max(0.0f, x1 - x0), std::max(0.0f, inkTop - inkBottom)};
    // Half the leading above the first line and below the last is no glyph.
    const float trim = std::min(box.drawn.height * 0.25f, std::max(0.0f, box.leading * 0.5f) + 1.0f);
    box.ink = {box.drawn.x, box.drawn.y + trim, box.drawn.width, std::max(0.0f, box.drawn.height - 2.0f * trim)};
    return box;
}

std::string Format(const Rect& r)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
    return buffer;
}

std::string Quote(std::string_view text)
{
    std::string s(text.substr(0, 60));
    std::replace(s.begin(), s.end(), '\n', ' ');
    return "\"" + s + (text.size() > 60 ? "…\"" : "\"");
}

struct ShownText
{
    const Node* node = nullptr;
    const Text* text = nullptr;
    TextBox box;
};

struct ShownControl
{
    const Node* node = nullptr;
};

} // namespace

std::string LintFinding::Describe() const { return kind + " " + path + " " + Format(rect) + ": " + detail; }

std::string ScreenLint::PathOf(const GameObject& object)
{
    std::string path = object.Name();
    for (const GameObject* p = object.Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

LintReport ScreenLint::Check(const LintOptions& options)
{
    // The screen as a drawn frame shows it, also after frames nothing drew.
    UiSystem::UpdateLayout();
    LintReport report;
    std::vector<Node> nodes;
    for (Canvas* canvas : UiSystem::RootCanvases())
        Walk(canvas->GameObject(), 1.0f, std::nullopt, nodes);
    const Vector2 size = UiSystem::ScreenSize();
    const Rect screen{0.0f, 0.0f, size.x, size.y};
    const auto add = [&](const Node& node, std::string kind, std::string detail) {
        report.findings.push_back({std::move(kind), PathOf(*node.object), node.screen, std::move(detail)});
    };

    // Images that hide what lies under them (covers), and those a player sees as a layer in
    // front of it, such as the dimmed backdrop of a popup (shades, covers included): what
    // lies under a shade is seen as behind it, neither tapped nor read with what is on it.
    std::vector<Cover> covers;
    std::vector<Cover> shades;
    std::set<const GameObject*> holders; // objects whose template is counted already
    std::set<std::string_view> templates;
    for (const Node& node : nodes)
    {
        if (Empty(node.visible))
            continue;
        report.shown.push_back(node.object->Name());
        // A template counts as shown when anything it built is: its root's own rectangle may
        // be empty, with the window drawn by its children.
        for (const GameObject* o = node.object; o != nullptr && holders.insert(o).second; o = o->Parent())
            if (const std::string_view name = Templates::TemplateOf(*o); !name.empty() && templates.insert(name).second)
                report.templates.emplace_back(name);
        const Image* image = Enabled<Image>(*node.object);
        const Mask* mask = Enabled<Mask>(*node.object);
        if (image == nullptr || (mask != nullptr && !mask->ShowMaskGraphic()))
            continue;
        const float a = image->Alpha() * node.alpha;
        if (image->Type() != ImageType::Simple && image->FillAmount() < 1.0f)
            continue;
        if (a >= 0.5f)
            covers.push_back({node.object, node.visible, node.order});
        if (a >= 0.25f)
            shades.push_back({node.object, node.visible, node.order});
    }

    std::vector<ShownText> texts;
    std::vector<ShownControl> controls;
    for (const Node& node : nodes)
    {
        if (Empty(node.visible))
            continue;
        GameObject& o = *node.object;
        const bool hidden = Covered(node, node.visible, covers);

        if (const Image* image = Enabled<Image>(o); image != nullptr && !hidden && image->Alpha() * node.alpha > 0.0f)
        {
            const Mask* mask = Enabled<Mask>(o);
            const bool drawn = mask == nullptr || mask->ShowMaskGraphic();
            const std::string& sprite = image->Sprite();
            if (drawn && sprite.empty())
            {
                const Color c = image->GetColor();
                if (c.r >= 0.98f && c.g >= 0.98f && c.b >= 0.98f && image->Alpha() * node.alpha >= 0.5f &&
                    node.visible.width >= 8.0f && node.visible.height >= 8.0f)
                    add(node, "image-no-sprite", "a white box: no sprite and an untinted colour");
            }
            else if (drawn && !sprite.starts_with(VideoFramePrefix) && !Resources::Resolve(sprite) &&
                     ImageStore::Find(sprite) == nullptr)
                add(node, "sprite-missing", "sprite \"" + sprite + "\" is in no resource");
        }

        if (const Text* text = Enabled<Text>(o))
        {
            const std::string shown = text->VisibleText();
            const std::string key = options.textKey ? options.textKey(o) : std::string();
            if (TrimSpace(shown).empty())
            {
                if (!key.empty() && !hidden)
                    add(node, "empty-text", "the label of key \"" + key + "\" shows nothing");
            }
            else if (text->Alpha() * node.alpha > 0.0f && !hidden)
            {
                const Placement& placement = node.rect->CachedPlacement();
                ShownText shownText{&node, text, LayOut(*text, placement)};
                const Rect r = node.screen;
                const TextBox& box = shownText.box;
                if (box.width > r.width + 1.5f)
                    add(node, "text-overflow",
                        Quote(shown) + " is " + std::to_string(std::lround(box.width)) + " px wide in a box of " +
                            std::to_string(std::lround(r.width)));
                // Lines are not clipped: one line taller than a short box is drawn whole about
                // its middle (what it then runs into, the other checks see), but lines that
                // wrap past the box's height were laid out for a box they do not fit.
                else if (box.lines > 1 && box.height > r.height + box.leading + 2.0f)
                    add(node, "text-overflow",
                        Quote(shown) + " is " + std::to_string(std::lround(box.height)) + " px tall in a box of " +
                            std::to_string(std::lround(r.height)));
                // Lines wholly off the screen are not seen (a panel slid away); lines that run
                // past its edge are cut.
                const Rect seen = Intersect(box.ink, node.visible);
                if (!Empty(Intersect(seen, screen)) && !ContainsRect(screen, seen, 1.5f))
                    add(node, "text-off-screen", Quote(shown) + " is drawn at " + Format(seen));
                if (IsRawKey(shown))
                    add(node, "raw-key", "shows the key " + Quote(shown));
                if (!options.koreanAllowed && HasHangul(shown))
                    add(node, "hangul", "Korean text " + Quote(shown));
                // A passing note fading in or out over its faded backdrop is not read with
                // what it passes over.
                const bool fading = text->Alpha() * node.alpha < 1.0f && UnderLayer(o, options.transientLayers);
                if (!fading)
                    texts.push_back(shownText);
            }
        }

        const Selectable* control = Enabled<Button>(o);
        if (control == nullptr)
            control = Enabled<Toggle>(o);
        if (control != nullptr && control->IsInteractable() && !hidden)
        {
            controls.push_back({&node});
            const Vector2 centre = node.screen.Center();
            // A control wholly off the screen is not seen (a panel slid away); one cut by the
            // screen's edge through its centre cannot be tapped there.
            if (!screen.Contains(centre))
            {
                if (!Empty(Intersect(node.visible, screen)))
                    add(node, "control-off-screen", "its centre is off the screen");
            }
            else if (node.visible.Contains(centre) && !Covered(node, Rect{centre.x, centre.y, 0, 0}, shades))
            {
                const GameObject* hit = Input::Raycast(centre);
                if (hit == nullptr)
                    add(node, "dead-control", "a tap at its centre reaches nothing");
                // A tap reaching an object above the control goes on to the control holding
                // it (a price tag in a goods cell): dead only when nothing takes it.
                else if (Below(o, *hit) ? !HandlesTaps(*hit)
                                        : !Below(*hit, o) && !UnderLayer(*hit, options.tapLayers))
                    add(node, "dead-control", "a tap at its centre reaches " + PathOf(*hit));
            }
        }
    }

    // Labels drawn over one another.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
        {
            const Rect a = Intersect(texts[i].box.ink, texts[i].node->visible);
            const Rect b = Intersect(texts[j].box.ink, texts[j].node->visible);
            const Rect both = Intersect(a, b);
            // Where one lies behind a layer drawn between them (a popup's frame or backdrop),
            // they are not read together.
            if (both.width <= 2.0f || both.height <= 2.0f || Covered(*texts[i].node, both, shades))
                continue;
            report.findings.push_back({"text-overlap",
                                       PathOf(*texts[i].node->object) + " & " + PathOf(*texts[j].node->object), both,
                                       Quote(texts[i].text->VisibleText()) + " and " +
                                           Quote(texts[j].text->VisibleText()) + " overlap"});
        }
    // Labels drawn over part of a button they do not belong to.
    for (const ShownControl& control : controls)
        for (const ShownText& text : texts)
        {
            const Node& b = *control.node;
            const Node& t = *text.node;
            if (t.order < b.order || Below(*t.object, *b.object))
                continue;
            const Rect ink = Intersect(text.box.ink, t.visible);
            const Rect both = Intersect(ink, b.visible);
            if (both.width <= 2.0f || both.height <= 2.0f || ContainsRect(b.screen, ink, 1.0f) ||
                Covered(b, both, shades))
                continue;
            report.findings.push_back({"text-over-button", PathOf(*t.object) + " & " + PathOf(*b.object), both,
                                       Quote(text.text->VisibleText()) + " runs over the button"});
        }
    return report;
}

LintLogWatch::LintLogWatch()
{
    _sink = Log::AddSink([this](LogType, std::string_view message, std::string_view) {
        // The checks' own lines, which quote findings, are not findings again.
        if (!IsMissingResourceLine(message) || message.starts_with("ui-lint:") || message.starts_with("ui-script:"))
            return;
        const std::lock_guard lock(_mutex);
        _lines.emplace_back(message);
    });
}

LintLogWatch::~LintLogWatch() { Log::RemoveSink(_sink); }

std::vector<LintFinding> LintLogWatch::Take()
{
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(_mutex);
        lines.swap(_lines);
    }
    std::vector<LintFinding> out;
    for (std::string& line : lines)
    {
        // The same line twice since the last check is one finding.
        if (std::any_of(out.begin(), out.end(), [&](const LintFinding& f) { return f.path == line; }))
            continue;
        out.push_back({"missing-resource", line, {}, "logged"});
    }
    return out;
}

bool LintGlob(std::string_view pattern, std::string_view text)
{
    // Iterative matching with one star remembered: linear enough for allow-list lines.
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size())
    {
        if (p < pattern.size() && pattern[p] == '*')
        {
            star = p++;
            mark = t;
        }
        else if (p < pattern.size() && pattern[p] == text[t])
        {
            ++p;
            ++t;
        }
        else if (star != std::string_view::npos)
        {
            p = star + 1;
            t = ++mark;
        }
        else
            return false;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::optional<LintAllowList> LintAllowList::Parse(std::string_view text, std::string& error)
{
    LintAllowList list;
    int number = 0;
    while (!text.empty())
    {
        ++number;
        const size_t end = text.find('\n');
        std::string_view line = TrimSpace(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.starts_with('#'))
            continue;
        const size_t why = line.find(" -- ");
        const size_t space = line.find(' ');
        if (why == std::string_view::npos || space == std::string_view::npos || space >= why ||
            TrimSpace(line.substr(why + 4)).empty() || TrimSpace(line.substr(space, why - space)).empty())
        {
            error = "line " + std::to_string(number) + " is not \"KIND PATH -- WHY\": " + std::string(line);
            return std::nullopt;
        }
        list._entries.push_back(
            {std::string(line.substr(0, space)), std::string(TrimSpace(line.substr(space, why - space)))});
    }
    return list;
}

std::optional<LintAllowList> LintAllowList::Load(const std::string& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
    {
        error = "cannot read " + file;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto list = Parse(text.str(), error);
    if (!list)
        error = file + ": " + error;
    return list;
}

std::optional<size_t> LintAllowList::Match(const LintFinding& finding) const
{
    const auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.kind == finding.kind && LintGlob(e.pattern, finding.path);
    });
    if (it == _entries.end())
        return std::nullopt;
    return static_cast<size_t>(it - _entries.begin());
}

std::string LintAllowList::Line(size_t index) const
{
    return index < _entries.size() ? _entries[index].kind + " " + _entries[index].pattern : std::string();
}

} // namespace engine::ui
