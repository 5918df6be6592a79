// SPDX-License-Identifier: MIT
// A UI Automation client in a process of its own, as a screen reader is: it reads the result
// grid of a running pyramide.exe through UI Automation, then the dialog «Pyramide aus zwei
// Angaben» opened from the table's menu, and asks its driver (standard output,
// one request a line, answered with a line on standard input) for the keys that a user
// presses. Each check prints "ok" or "FAILED" with what was read; the exit code is the number
// of failed checks.
#include <initguid.h>

#include <windows.h>

#include <commctrl.h>
#include <ole2.h>
#include <uiautomation.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Run finds the program's window and its table, reads the empty grid, has 4 and 6 entered and the
// command given, then follows focus and selection through events. Input goes through Ask, which
// blocks until the driver has answered; an answer does not show that the program has reacted, so
// results are polled with Until or awaited in Events. The steps build on each other: every key
// press starts from the focus and cell that the one before left. Check counts the failures, and
// that count becomes the exit code.
constexpr auto kPatience = std::chrono::seconds(30);
constexpr int kHoehe = 100, kKante = 101, kBerechnen = 102, kTable = 104;
// TabTo counts its key presses by the places in this list, so it has to match the window's real
// tab order, including control 103, which is only passed through.
const std::vector<int> kTabOrder = {100, 101, 102, 103, 104};
// For edge 6 and height 4: base 6 * 6 = 36, slant height 5 (from 3 and 4), one side 6 * 5 / 2 =
// 15, four sides 60, with the base 96, volume 36 * 4 / 3 = 48.
const std::vector<std::wstring> kSolutions = {L"36,00", L"15,00", L"60,00", L"96,00", L"48,00"};

// A plain int is enough: only Check changes it, and the event handlers, which may run on other
// threads, do not call Check.
int failures = 0;
// The program's main window, closed at the end whatever happened.
HWND window = nullptr;

std::string Narrow(const std::wstring& text) {
    std::string narrow(static_cast<std::size_t>(
                           WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr)),
                       '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                        nullptr);
    // The length -1 makes the conversion count and write the closing zero too; it is dropped here,
    // so an empty text gives an empty string.
    narrow.pop_back();
    return narrow;
}

void Check(bool passed, const std::string& what, const std::string& seen = {}) {
    // Results go to standard error because standard output carries the requests to the driver.
    std::fprintf(stderr, "%s %s%s%s\n", passed ? "ok" : "FAILED", what.c_str(), seen.empty() ? "" : ": ",
                 seen.c_str());
    if (!passed)
        ++failures;
}

// Asks the driver to do `request` and waits for its answer.
void Ask(const std::string& request) {
    std::printf("%s\n", request.c_str());
    // Standard output to a pipe is buffered; without the flush the request could stay here while
    // both sides wait for each other.
    std::fflush(stdout);
    char answer[64];
    // Only the arrival of a line matters, not its words. It has to fit the buffer, or its rest
    // would pass for the answer to the next request.
    if (std::fgets(answer, sizeof answer, stdin) == nullptr) {
        std::fprintf(stderr, "FAILED the driver went away during \"%s\"\n", request.c_str());
        std::exit(100);
    }
}

// Polls `read` until it gives `expected` or the time is up; the last value read.
template <class Read, class Value> Value Until(Read read, const Value& expected) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Reads once before looking at the clock, so there is always a value to return. On a timeout
    // the caller gets the last value and can show it in its check.
    Value value = read();
    while (!(value == expected) && std::chrono::steady_clock::now() < deadline) {
        Sleep(50);
        value = read();
    }
    return value;
}

// Owns one reference to a COM interface and releases it at the end of its scope. The constructor
// takes over the caller's reference without adding one.
template <class Interface> struct Held {
    Held() = default;
    explicit Held(Interface* held) : pointer(held) {}
    ~Held() { Reset(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // Empties the source, so that the reference is released once; the vector in Children relies on
    // this when it takes in or moves its elements.
    Held(Held&& other) noexcept : pointer(other.pointer) { other.pointer = nullptr; }
    void Reset() {
        if (pointer != nullptr)
            pointer->Release();
        pointer = nullptr;
    }
    // Meant for out parameters: it releases what is held before giving out the address, so taking
    // the address of a filled Held empties it.
    Interface** operator&() {
        Reset();
        return &pointer;
    }
    Interface* operator->() const { return pointer; }
    Interface* get() const { return pointer; }
    Interface* pointer = nullptr;
};

std::wstring Name(IUIAutomationElement* element) {
    BSTR name = nullptr;
    // A null element, a failed call and a null string give a visible marker. An empty name stays
    // empty, which is what the grid check expects of a solution cell before the first command.
    if (element == nullptr || FAILED(element->get_CurrentName(&name)) || name == nullptr)
        return L"<no name>";
    std::wstring text(name, SysStringLen(name));
    // The string belongs to the caller, so it is freed once its characters are copied.
    SysFreeString(name);
    return text;
}

int ControlType(IUIAutomationElement* element) {
    CONTROLTYPEID type = 0;
    return element != nullptr && SUCCEEDED(element->get_CurrentControlType(&type)) ? type : -1;
}

// "TRUE", "FALSE", or how the read failed.
std::string KeyboardFocus(IUIAutomationElement* element) {
    VARIANT focus;
    VariantInit(&focus);
    // Wine 10 has no default values: asked without them, it refuses every property.
    const HRESULT answer = element->GetCurrentPropertyValueEx(UIA_HasKeyboardFocusPropertyId, TRUE, &focus);
    // An answer of another type is put into the text with its type number, so the failed check
    // shows it. The type is read before VariantClear, which resets it.
    if (FAILED(answer) || focus.vt != VT_BOOL) {
        char text[48];
        std::snprintf(text, sizeof text, "error %08lx, type %d", static_cast<unsigned long>(answer),
                      focus.vt);
        VariantClear(&focus);
        return text;
    }
    // VARIANT_TRUE is -1, not 1, so the value is compared with the constant.
    return focus.boolVal == VARIANT_TRUE ? "TRUE" : "FALSE";
}

// A property read with the default values Wine 10 needs: "TRUE", "FALSE", a text or a number,
// or how the read failed.
std::wstring Property(IUIAutomationElement* element, PROPERTYID property) {
    VARIANT value;
    VariantInit(&value);
    const HRESULT answer = element->GetCurrentPropertyValueEx(property, TRUE, &value);
    std::wstring text;
    if (FAILED(answer))
        text = L"error " + std::to_wstring(static_cast<unsigned long>(answer));
    else if (value.vt == VT_BSTR)
        text.assign(value.bstrVal, SysStringLen(value.bstrVal));
    else if (value.vt == VT_BOOL)
        text = value.boolVal == VARIANT_TRUE ? L"TRUE" : L"FALSE";
    else if (value.vt == VT_I4)
        text = std::to_wstring(value.lVal);
    else
        text = L"type " + std::to_wstring(value.vt);
    VariantClear(&value);
    return text;
}

// The grid's children, row by row.
std::vector<Held<IUIAutomationElement>> Children(IUIAutomation* automation, IUIAutomationElement* grid) {
    std::vector<Held<IUIAutomationElement>> children;
    Held<IUIAutomationCondition> all;
    Held<IUIAutomationElementArray> found;
    // The condition must exist before FindAll uses it, which the order of the || operands ensures.
    // A failure gives an empty list, and callers test the size before they use an index.
    if (FAILED(automation->CreateTrueCondition(&all)) ||
        FAILED(grid->FindAll(TreeScope_Children, all.get(), &found)) || found.get() == nullptr)
        return children;
    int count = 0;
    found->get_Length(&count);
    for (int index = 0; index < count; ++index) {
        Held<IUIAutomationElement> child;
        // A failed call leaves the child null but keeps its place in the list; Name and
        // ControlType both accept null.
        found->GetElement(index, &child);
        children.push_back(std::move(child));
    }
    return children;
}

std::vector<std::wstring> SolutionNames(IUIAutomation* automation, IUIAutomationElement* grid) {
    std::vector<std::wstring> names;
    const auto children = Children(automation, grid);
    // The grid has two columns and a heading row: cells 0 and 1 are headings, 2 is the first label
    // and 3 its solution, so the solutions are 3, 5, 7, 9 and 11.
    for (std::size_t index = 3; index < children.size(); index += 2)
        names.push_back(Name(children[index].get()));
    return names;
}

// What the events told, as "focus 15,00", "selected 15,00", "added 60,00".
class Events final : public IUIAutomationFocusChangedEventHandler, public IUIAutomationEventHandler {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override {
        // Both bases derive from IUnknown, and COM wants one and the same pointer for it each
        // time, so it is answered through the first. The casts choose the matching base, since the
        // two lie at different addresses.
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler)
            *result = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
        else if (iid == IID_IUIAutomationEventHandler)
            *result = static_cast<IUIAutomationEventHandler*>(this);
        else {
            *result = nullptr;
            return E_NOINTERFACE;
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override {
        // The name is fetched from the element before Record takes the lock, so a slow answer does
        // not hold up AwaitAll.
        Record(L"focus " + Name(sender));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE HandleAutomationEvent(IUIAutomationElement* sender, EVENTID event) override {
        const wchar_t* kind = event == UIA_SelectionItem_ElementSelectedEventId           ? L"selected "
                              : event == UIA_SelectionItem_ElementAddedToSelectionEventId ? L"added "
                                                                                          : L"removed ";
        Record(kind + Name(sender));
        return S_OK;
    }

    // Waits until every one of `expected` came since the last Mark, in that order among the
    // others; what came.
    std::vector<std::wstring> AwaitAll(const std::vector<std::wstring>& expected) {
        std::unique_lock lock(mutex_);
        // Counts from the mark afresh at each wake-up, with the lock held. For "focus 15,00" and
        // "selected 15,00", a "focus 60,00" in between does no harm, but the reverse order does
        // not match.
        const auto came = [&] {
            std::size_t next = 0;
            for (std::size_t index = mark_; index < seen_.size() && next < expected.size(); ++index)
                if (seen_[index] == expected[next])
                    ++next;
            return next == expected.size();
        };
        changed_.wait_for(lock, kPatience, came);
        // Copied under the lock, and also after a timeout, so the caller has to test for itself
        // whether everything came.
        return {seen_.begin() + static_cast<std::ptrdiff_t>(mark_), seen_.end()};
    }
    // Call it before the request that causes the events; afterwards, early ones would lie before
    // the mark and be missed. Older entries stay in the list.
    void Mark() {
        std::lock_guard lock(mutex_);
        mark_ = seen_.size();
    }

private:
    void Record(const std::wstring& what) {
        std::lock_guard lock(mutex_);
        seen_.push_back(what);
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::wstring> seen_;
    std::size_t mark_ = 0;
};

std::string Joined(const std::vector<std::wstring>& texts) {
    std::string joined;
    for (const std::wstring& text : texts)
        joined += (joined.empty() ? "" : " | ") + Narrow(text);
    return "[" + joined + "]";
}

// The control that has the focus in the program's window thread, by its identifier.
int FocusedControl(HWND window) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is set. It is used because GetFocus sees only the
    // windows of the calling thread's own queue.
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) || info.hwndFocus == nullptr)
        return -1;
    return GetDlgCtrlID(info.hwndFocus);
}

void TabTo(HWND window, int control) {
    const int focus = FocusedControl(window);
    std::size_t from = 0, to = 0;
    for (std::size_t index = 0; index < kTabOrder.size(); ++index) {
        if (kTabOrder[index] == focus)
            from = index;
        if (kTabOrder[index] == control)
            to = index;
    }
    std::string keys = "key";
    // Tab goes forward only, so the way wraps round: from the table (4) to the height (0) it is (0
    // + 5 - 4) % 5 = 1 press. Adding the size first keeps the unsigned difference from going below
    // zero. An unknown focus counts as the first control.
    for (std::size_t step = 0; step < (to + kTabOrder.size() - from) % kTabOrder.size(); ++step)
        keys += " Tab";
    if (keys != "key")
        Ask(keys);
    const int reached = Until([&] { return FocusedControl(window); }, control);
    Check(reached == control, "Tab reaches control " + std::to_string(control), std::to_string(reached));
}

std::wstring FieldText(HWND field) {
    wchar_t text[64] = L"";
    // WM_GETTEXT is sent directly because GetWindowText does not read a control's text in another
    // process. After five seconds without an answer the text stays empty, and the caller's polling
    // tries again.
    SendMessageTimeoutW(field, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        nullptr);
    return text;
}

void SetField(HWND window, int control, const std::string& text) {
    TabTo(window, control);
    Ask("type " + text);
    // Widens character by character, which is right for ASCII only; the callers pass single
    // digits.
    const std::wstring wide(text.begin(), text.end());
    const std::wstring now = Until([&] { return FieldText(GetDlgItem(window, control)); }, wide);
    Check(now == wide, "field " + std::to_string(control) + " reads " + text, Narrow(now));
}

void CheckSteps(Events& events, const char* key, const std::vector<std::wstring>& expected) {
    events.Mark();
    Ask(std::string("key ") + key);
    const auto came = events.AwaitAll(expected);
    // AwaitAll returns what came, not whether it was enough, so the same in-order match is made
    // again here.
    std::size_t next = 0;
    for (const std::wstring& event : came)
        if (next < expected.size() && event == expected[next])
            ++next;
    Check(next == expected.size(), std::string("events for ") + key + " " + Joined(expected), Joined(came));
}

// The dialog «Pyramide aus zwei Angaben»: its controls as src/win32/resource_ids.h numbers them.
constexpr wchar_t kDialogTitle[] = L"Pyramide aus zwei Angaben";
constexpr int kChoice1 = 202, kValue1 = 203, kChoice2 = 205, kValue2 = 206, kUnit = 208, kCompute = 210,
              kCopy = 211, kClose = 2, kMessage = 212, kResults = 213, kSoughtFirst = 220;

// A control as the program names it, and as Wine 10 does: its UI Automation reads the names
// from Wine's MSAA objects, which know no annotations and take a combo box's selected item or
// an edit field's label instead; it gives every control but an edit field the type Pane.
struct Control {
    int id;
    std::wstring name;
    std::wstring wineName;
    std::vector<int> types;
};

// Passes with the program's name and type, or with the name Wine 10 derives and its Pane.
void CheckControl(IUIAutomation* automation, HWND dialog, const Control& control) {
    Held<IUIAutomationElement> element;
    automation->ElementFromHandle(GetDlgItem(dialog, control.id), &element);
    const std::wstring name = Name(element.get());
    const int type = ControlType(element.get());
    const bool typed = std::find(control.types.begin(), control.types.end(), type) != control.types.end();
    const bool own = name == control.name && typed;
    const bool wines = name == control.wineName && (typed || type == UIA_PaneControlTypeId);
    const std::string how = own ? "" : " (as Wine 10 derives it)";
    Check(own || wines, "the dialog's " + Narrow(control.name) + " by name and type",
          Narrow(name) + "/" + std::to_string(type) + how);
}

Held<IUIAutomationElement> ElementOf(IUIAutomation* automation, HWND dialog, int id) {
    Held<IUIAutomationElement> element;
    automation->ElementFromHandle(GetDlgItem(dialog, id), &element);
    return element;
}

// The focus moved inside the dialog by `keys`, until it is on `control`.
void Press(HWND dialog, const std::string& keys, int control) {
    Ask("key " + keys);
    const int reached = Until([&] { return FocusedControl(dialog); }, control);
    Check(reached == control, keys + " reaches the dialog's control " + std::to_string(control),
          std::to_string(reached));
}

// Types `text` into the focused value field `control`, until the field holds it.
void Type(HWND dialog, int control, const std::string& text) {
    Ask("type " + text);
    const std::wstring wide(text.begin(), text.end());
    const std::wstring now = Until([&] { return FieldText(GetDlgItem(dialog, control)); }, wide);
    Check(now == wide, "the dialog's field " + std::to_string(control) + " reads " + text, Narrow(now));
}

// Picks a row's quantity by typing its symbol into the focused choice, until the choice's
// element, read through UI Automation, names it.
void Choose(IUIAutomation* automation, HWND dialog, int choice, const std::string& symbol,
            const std::wstring& item) {
    Ask("type " + symbol);
    const auto element = ElementOf(automation, dialog, choice);
    const std::wstring now = Until([&] { return Name(element.get()); }, item);
    // Wine's name of a choice is its selected item; the program's, the row's.
    Check(now == item || now == (choice == kChoice1 ? L"1. Angabe: Größe" : L"2. Angabe: Größe"),
          "the choice " + std::to_string(choice) + " gives " + Narrow(item), Narrow(now));
    wchar_t selected[64] = L"";
    SendMessageTimeoutW(GetDlgItem(dialog, choice), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(selected),
                        SMTO_ABORTIFHUNG, 5000, nullptr);
    Check(std::wstring(selected) == item, "the choice " + std::to_string(choice) + " shows " + Narrow(item),
          Narrow(selected));
}

// The results list's rows and columns, as the list view and its header count them.
std::pair<int, int> ResultShape(HWND dialog) {
    const HWND results = GetDlgItem(dialog, kResults);
    DWORD_PTR rows = 0, columns = 0;
    SendMessageTimeoutW(results, LVM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &rows);
    DWORD_PTR header = 0;
    SendMessageTimeoutW(results, LVM_GETHEADER, 0, 0, SMTO_ABORTIFHUNG, 5000, &header);
    if (header != 0)
        SendMessageTimeoutW(reinterpret_cast<HWND>(header), HDM_GETITEMCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000,
                            &columns);
    return {static_cast<int>(rows), static_cast<int>(columns)};
}

void ReadDialog(IUIAutomation* automation) {
    // Opened by keys from the table's menu: its item «Aufgabe mit anderen Angaben…».
    TabTo(window, kTable);
    Ask("key shift+F10");
    const bool menu = Until([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, true);
    Check(menu, "shift+F10 opens the table's menu");
    Ask("key a");

    // Wine 10 gives no element below the desktop's (FindAll finds no array there, FindFirst
    // answers E_POINTER): the dialog's window is found by its title, then its element checked.
    const bool opened = Until([] { return FindWindowW(L"#32770", kDialogTitle) != nullptr; }, true);
    const HWND dialog = FindWindowW(L"#32770", kDialogTitle);
    Check(opened, "«Aufgabe mit anderen Angaben…» opens the dialog");
    if (dialog == nullptr)
        return;
    Held<IUIAutomationElement> element;
    automation->ElementFromHandle(dialog, &element);
    Check(Name(element.get()) == kDialogTitle && ControlType(element.get()) == UIA_WindowControlTypeId,
          "the dialog's element is a window named «Pyramide aus zwei Angaben»",
          Narrow(Name(element.get())) + "/" + std::to_string(ControlType(element.get())));
    Check(Until([&] { return FocusedControl(dialog); }, kChoice1) == kChoice1,
          "the focus starts on the first choice");

    // Wine 10 serves no children of a dialog's element (FindAll gives no array, the walker no
    // child): each control is asked for by its window.
    const std::vector<int> button = {UIA_ButtonControlTypeId}, box = {UIA_CheckBoxControlTypeId};
    std::vector<Control> controls = {
        {kChoice1, L"1. Angabe: Größe", L"a – Grundkante", {UIA_ComboBoxControlTypeId}},
        {kValue1, L"Wert von a", L"1. Angabe", {UIA_EditControlTypeId}},
        {kChoice2, L"2. Angabe: Größe", L"h – Höhe", {UIA_ComboBoxControlTypeId}},
        {kValue2, L"Wert von h", L"2. Angabe", {UIA_EditControlTypeId}},
        {kUnit, L"Einheit", L"ohne", {UIA_ComboBoxControlTypeId}},
        {kCompute, L"Berechnen", L"Berechnen", button},
        {kCopy, L"Rechenweg kopieren", L"Rechenweg kopieren", button},
        {kClose, L"Schließen", L"Schließen", button},
        {kMessage, L"Meldung", L"", {UIA_TextControlTypeId}},
        {kResults,
         L"Ergebnisse der Aufgabe",
         L"Ergebnisse der Aufgabe",
         {UIA_ListControlTypeId, UIA_DataGridControlTypeId}},
    };
    // «Gesucht»: every quantity but the two given, a and h.
    const std::vector<std::wstring> sought = {L"hₐ – Seitenhöhe",
                                              L"s – Seitenkante",
                                              L"d – Diagonale der Grundfläche",
                                              L"G – Grundfläche",
                                              L"S – Seitenfläche",
                                              L"M – Mantelfläche",
                                              L"O – Oberfläche",
                                              L"V – Volumen",
                                              L"α – Neigungswinkel der Seitenflächen",
                                              L"β – Neigungswinkel der Seitenkanten",
                                              L"γ – Winkel an der Spitze einer Seitenfläche"};
    for (std::size_t index = 0; index < sought.size(); ++index)
        controls.push_back({kSoughtFirst + 2 + static_cast<int>(index), sought[index], sought[index], box});
    for (const Control& control : controls)
        CheckControl(automation, dialog, control);

    // O = 96 and V = 48: the 6 x 4 pyramid and a tall one.
    Choose(automation, dialog, kChoice1, "O", L"O – Oberfläche");
    // The field's name follows the choice.
    CheckControl(automation, dialog, {kValue1, L"Wert von O", L"1. Angabe", {UIA_EditControlTypeId}});
    Press(dialog, "Tab", kValue1);
    Type(dialog, kValue1, "96");
    Press(dialog, "Tab", kChoice2);
    Choose(automation, dialog, kChoice2, "V", L"V – Volumen");
    Press(dialog, "Tab", kValue2);
    Type(dialog, kValue2, "48");
    const auto copy = ElementOf(automation, dialog, kCopy);
    Check(Property(copy.get(), UIA_IsEnabledPropertyId) == L"FALSE",
          "«Rechenweg kopieren» is disabled before", Narrow(Property(copy.get(), UIA_IsEnabledPropertyId)));
    Ask("key Return");
    const std::wstring enabled =
        Until([&] { return Property(copy.get(), UIA_IsEnabledPropertyId); }, std::wstring(L"TRUE"));
    Check(enabled == L"TRUE", "after Enter «Rechenweg kopieren» is enabled", Narrow(enabled));
    const auto shape = Until([&] { return ResultShape(dialog); }, std::pair{11, 3});
    Check(shape == std::pair{11, 3}, "two pyramids: 11 rows under «Größe», «1. Lösung», «2. Lösung»",
          std::to_string(shape.first) + " rows, " + std::to_string(shape.second) + " columns");
    // The rows' and columns' texts are not read here: Wine 10 gives the list view's element no
    // children, and no Grid or Table pattern (GetCurrentPattern answers E_NOTIMPL for every
    // pattern); the black-box test reads them with LVM_GETITEMTEXTW.

    // A refusal: the message line says why, and the results are gone.
    Press(dialog, "shift+Tab", kChoice2);
    Press(dialog, "Tab", kValue2);
    Type(dialog, kValue2, "abc");
    Ask("key Return");
    const std::wstring refusal = L"\"abc\" is an invalid float.";
    const auto message = ElementOf(automation, dialog, kMessage);
    const std::wstring said = Until([&] { return Name(message.get()); }, refusal);
    // The program names the line «Meldung» and describes it with the text; Wine 10 names it
    // with the text.
    Check(said == refusal ||
              (said == L"Meldung" && Property(message.get(), UIA_HelpTextPropertyId) == refusal),
          "after the refusal the message line", Narrow(said));
    Check(Until([&] { return Property(copy.get(), UIA_IsEnabledPropertyId); }, std::wstring(L"FALSE")) ==
              L"FALSE",
          "after the refusal «Rechenweg kopieren» is disabled again");
    Check(Until([&] { return ResultShape(dialog).first; }, 0) == 0,
          "after the refusal the results are empty");

    Ask("key Escape");
    Check(Until([] { return FindWindowW(L"#32770", kDialogTitle) == nullptr; }, true),
          "Escape closes the dialog");
}

int Run() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((window = FindWindowW(L"Tfpyramide", L"Pyramidenberechnung")) == nullptr &&
           std::chrono::steady_clock::now() < deadline)
        Sleep(100);
    Check(window != nullptr, "the program's window is there");
    if (window == nullptr)
        return failures;
    // The window may be found before its controls are made.
    HWND gridWindow = nullptr;
    while ((gridWindow = GetDlgItem(window, kTable)) == nullptr &&
           std::chrono::steady_clock::now() < deadline)
        Sleep(100);
    Check(gridWindow != nullptr, "the table's window is there");
    Ask("activate");

    Held<IUIAutomation> automation;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                reinterpret_cast<void**>(&automation)))) {
        Check(false, "UI Automation's client is there");
        return failures;
    }
    Held<IUIAutomationElement> grid;
    automation->ElementFromHandle(gridWindow, &grid);
    Check(grid.get() != nullptr, "ElementFromHandle gives the table");
    if (grid.get() == nullptr)
        return failures;
    Check(ControlType(grid.get()) == UIA_DataGridControlTypeId, "the table is a DataGrid",
          std::to_string(ControlType(grid.get())));
    Check(Name(grid.get()) == L"Ergebnistabelle", "the table is named", Narrow(Name(grid.get())));

    // Row by row: headings and labels, then a solution, empty before the first command.
    const std::vector<std::pair<std::wstring, int>> expected = {
        {L"Gesucht:", UIA_HeaderItemControlTypeId},     {L"Lösung:", UIA_HeaderItemControlTypeId},
        {L"Grundfläche", UIA_HeaderItemControlTypeId},  {L"", UIA_DataItemControlTypeId},
        {L"Seitenfläche", UIA_HeaderItemControlTypeId}, {L"", UIA_DataItemControlTypeId},
        {L"Mantelfläche", UIA_HeaderItemControlTypeId}, {L"", UIA_DataItemControlTypeId},
        {L"Oberfläche", UIA_HeaderItemControlTypeId},   {L"", UIA_DataItemControlTypeId},
        {L"Volumen", UIA_HeaderItemControlTypeId},      {L"", UIA_DataItemControlTypeId},
    };
    {
        const auto children = Children(automation.get(), grid.get());
        std::vector<std::pair<std::wstring, int>> walked;
        std::vector<std::wstring> names;
        for (const auto& child : children) {
            walked.emplace_back(Name(child.get()), ControlType(child.get()));
            names.push_back(walked.back().first + L"/" + std::to_wstring(walked.back().second));
        }
        Check(walked == expected, "the table's 12 cells row by row, with their control types", Joined(names));
        // The cells' rectangles, against the table's client area as the window system gives it.
        RECT client{};
        GetClientRect(gridWindow, &client);
        MapWindowPoints(gridWindow, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (children.size() == expected.size()) {
            RECT cell{};
            children[11]->get_CurrentBoundingRectangle(&cell);
            Check(cell.left == client.left + 110 && cell.top == client.top + 150 &&
                      cell.right == client.left + 220 && cell.bottom == client.top + 180,
                  "the last cell's rectangle on the screen",
                  std::to_string(cell.left) + "," + std::to_string(cell.top) + "," +
                      std::to_string(cell.right) + "," + std::to_string(cell.bottom) + " in a table at " +
                      std::to_string(client.left) + "," + std::to_string(client.top));
            Held<IUIAutomationTreeWalker> walker;
            Held<IUIAutomationCondition> all;
            automation->CreateTrueCondition(&all);
            automation->CreateTreeWalker(all.get(), &walker);
            Held<IUIAutomationElement> parent;
            if (walker.get() != nullptr)
                walker->GetParentElement(children[5].get(), &parent);
            // Wine's CompareElements tells them apart; their name and type do not.
            Check(parent.get() != nullptr && Name(parent.get()) == L"Ergebnistabelle" &&
                      ControlType(parent.get()) == UIA_DataGridControlTypeId,
                  "a cell's parent is the table",
                  walker.get() == nullptr ? "no walker" : Narrow(Name(parent.get())));
        }
    }

    SetField(window, kHoehe, "4");
    SetField(window, kKante, "6");
    TabTo(window, kBerechnen);
    Ask("key Return");
    const auto solutions = Until([&] { return SolutionNames(automation.get(), grid.get()); }, kSolutions);
    Check(solutions == kSolutions, "after 6, 4 and Berechnen the solutions by name", Joined(solutions));

    Events events;
    automation->AddFocusChangedEventHandler(nullptr, &events);
    for (EVENTID event :
         {UIA_SelectionItem_ElementSelectedEventId, UIA_SelectionItem_ElementAddedToSelectionEventId})
        automation->AddAutomationEventHandler(event, grid.get(), TreeScope_Subtree, nullptr, &events);

    // Focus, read by the program where its window lives.
    events.Mark();
    TabTo(window, kTable);
    const auto came = events.AwaitAll({L"focus 36,00"});
    Check(!came.empty() && came.back() == L"focus 36,00", "the table's focus names its current cell",
          Joined(came));
    auto children = Children(automation.get(), grid.get());
    if (children.size() == expected.size()) {
        const auto gridFocus = Until([&] { return KeyboardFocus(grid.get()); }, std::string("TRUE"));
        Check(gridFocus == "TRUE", "HasKeyboardFocus on the table while it has the focus", gridFocus);
        Check(KeyboardFocus(children[3].get()) == "TRUE", "HasKeyboardFocus on the current cell",
              KeyboardFocus(children[3].get()));
        Check(KeyboardFocus(children[5].get()) == "FALSE", "no HasKeyboardFocus on another cell",
              KeyboardFocus(children[5].get()));
    }

    CheckSteps(events, "Down", {L"focus 15,00", L"selected 15,00"});
    CheckSteps(events, "shift+Down", {L"focus 60,00", L"added 60,00"});
    CheckSteps(events, "ctrl+End", {L"focus 48,00", L"selected 48,00"});
    CheckSteps(events, "ctrl+Home", {L"focus 36,00", L"selected 36,00"});

    TabTo(window, kHoehe);
    if (children.size() == expected.size()) {
        const auto gridFocus = Until([&] { return KeyboardFocus(grid.get()); }, std::string("FALSE"));
        Check(gridFocus == "FALSE", "no HasKeyboardFocus on the table once a field has it", gridFocus);
        Check(KeyboardFocus(children[3].get()) == "FALSE", "nor on its current cell",
              KeyboardFocus(children[3].get()));
    }
    automation->RemoveAllEventHandlers();
    ReadDialog(automation.get());
    return failures;
}

} // namespace

int main() {
    // In the multithreaded apartment, events can arrive on other threads while this one blocks in
    // Ask or AwaitAll; a single-threaded one would need a message loop.
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    const int failed = Run();
    if (window != nullptr)
        PostMessageW(window, WM_CLOSE, 0, 0);
    std::fprintf(stderr, "%d failed\n", failed);
    // Waits for the driver's answer like any request. The interfaces held in Run are released by
    // now, as they must be before CoUninitialize.
    Ask("done");
    CoUninitialize();
    return failed;
}
