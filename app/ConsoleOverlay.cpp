/*
 * Draws the console over the running game and feeds it from SDL events. Handle edits the input
 * line and passes a finished one to Submit, which runs it through Console::Execute and stores the
 * echo and the reply in _lines. Refresh then rebuilds both texts from _lines and _input, so it has
 * to follow any change to them. The objects on screen are built at the first opening and
 * afterwards only switched on and off.
 */
#include "app/ConsoleOverlay.h"

#include "app/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr std::size_t ShownLines = 14;

// The anchors span the whole parent, so the offsets act as insets: {10, 30} and {-10, -6} leave 10
// units at the sides, 30 below and 6 above. Rich text is off so that typed tags show as they are.
Text* AddText(GameObject& parent, const char* name, Vector2 offsetMin, Vector2 offsetMax, TextAnchor alignment) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    auto* text = object->AddComponent<Text>();
    text->SetFontSize(16);
    text->SetAlignment(alignment);
    text->SetColor({0.85f, 0.95f, 0.85f, 1});
    text->SetSupportRichText(false);
    text->SetRaycastTarget(false);
    return text;
}
}  // namespace

ConsoleOverlay::ConsoleOverlay(Console& console) : _console(console) {}

ConsoleOverlay::~ConsoleOverlay() {
    // Text input is switched on only while the console is open, so it is stopped here only in that
    // case.
    if (_open) SDL_StopTextInput();
}

void ConsoleOverlay::Build() {
    // Built once; later openings reuse the same objects.
    if (_root) return;
    GameObject* root = GameObject::Create("Console");
    RectTransform::Of(*root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(10000);  // over every other canvas
    root->AddComponent<CanvasScaler>();
    // Keeps the console and its text across scene changes.
    if (SceneManager* scenes = SceneManager::Current()) scenes->DontDestroyOnLoad(*root);

    GameObject* panel = GameObject::Create("Panel", &root->transform());
    RectTransform& rect = RectTransform::Of(*panel);
    // Anchored from 0.55 to 1, the panel covers the upper 45 percent of the screen.
    rect.SetAnchorMin({0, 0.55f});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    auto* background = panel->AddComponent<Image>();
    background->SetColor({0.02f, 0.03f, 0.05f, 0.85f});  // catches the pointer: clicks stop here
    _output = AddText(*panel, "Output", {10, 30}, {-10, -6}, TextAnchor::LowerLeft);
    _prompt = AddText(*panel, "Prompt", {10, 4}, {-10, -1}, TextAnchor::LowerLeft);
    _root = root;
}

void ConsoleOverlay::SetOpen(bool open) {
    // Without this check a repeated call would start or stop SDL text input again.
    if (open == _open) return;
    _open = open;
    if (open) {
        Build();
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    if (_root) _root->SetActive(open);
    Refresh();
}

void ConsoleOverlay::AddLines(const std::string& text) {
    std::size_t start = 0;
    // The bound is <= so that a trailing newline still adds its empty last line, and empty text
    // adds one empty line. "a\nb" adds two lines.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        _lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (_lines.size() > ShownLines) _lines.pop_front();
}

void ConsoleOverlay::Submit(const std::string& line) {
    // Echoed before the command runs, so anything noted during the run appears below it.
    AddLines("> " + line);
    const std::string result = _console.Execute(line);
    if (!result.empty()) AddLines(result);
    // Blank lines and a repeat of the newest entry are not stored.
    if (!line.empty() && (_history.empty() || _history.back() != line)) _history.push_back(line);
    // An index equal to the size means "past the newest entry", so the next Up recalls the line
    // just entered.
    _historyAt = _history.size();
    Refresh();
}

void ConsoleOverlay::Note(const std::string& line) {
    AddLines(line);
    Refresh();
}

void ConsoleOverlay::Refresh() {
    // Before the first opening there are no texts to fill; lines noted until then wait in _lines
    // and show once the console opens.
    if (!_output || !_prompt) return;
    std::string shown;
    for (const std::string& line : _lines) shown += (shown.empty() ? "" : "\n") + line;
    _output->SetText(shown);
    _prompt->SetText("> " + _input + "_");
}

// Returns true when the console has used the event, so the caller can keep it from the game.
bool ConsoleOverlay::Handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKQUOTE) {
        // Key repeats are swallowed without toggling, otherwise holding the key would make the
        // console flicker.
        if (!event.key.repeat) SetOpen(!_open);
        return true;
    }
    if (!_open) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            // The key that opens the console also arrives as text; it is never part of a command.
            for (const char* c = event.text.text; *c; ++c)
                if (*c != '`') _input += *c;
            Refresh();
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_RETURN:
                case SDLK_KP_ENTER: {
                    const std::string line = std::move(_input);
                    // Cleared before Submit, whose Refresh draws the prompt from _input.
                    _input.clear();
                    Submit(line);
                    break;
                }
                case SDLK_BACKSPACE:
                    // Drop one whole UTF-8 character.
                    while (!_input.empty()) {
                        const unsigned char last = static_cast<unsigned char>(_input.back());
                        _input.pop_back();
                        // Continuation bytes have the form 10xxxxxx, so bytes are removed until
                        // one is not of that form. For é (C3 A9), A9 is dropped and the loop goes
                        // on; C3 is dropped and ends it.
                        if ((last & 0xC0) != 0x80) break;
                    }
                    break;
                case SDLK_UP:
                    if (_historyAt > 0) _input = _history[--_historyAt];
                    break;
                case SDLK_DOWN:
                    if (_historyAt < _history.size()) ++_historyAt;
                    // With two entries and the index at 1, Down moves it to 2, past the newest,
                    // and empties the prompt.
                    _input = _historyAt < _history.size() ? _history[_historyAt] : "";
                    break;
                case SDLK_ESCAPE:
                    _input.clear();
                    _historyAt = _history.size();
                    SetOpen(false);
                    break;
                default: break;
            }
            Refresh();
            // Keys without a case here are used up too, so typing does not steer the game.
            return true;
        case SDL_KEYUP:
        case SDL_TEXTEDITING: return true;
        // Other events, such as those of the mouse, are left to the caller.
        default: return false;
    }
}
