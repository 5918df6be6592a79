// SPDX-License-Identifier: MIT
// A UI Automation client in a process of its own, as a screen reader is: it reads the result
// grid of a running pyramide.exe through UI Automation, and asks its driver (standard output,
// one request a line, answered with a line on standard input) for the keys that a user
// presses. Each check prints "ok" or "FAILED" with what was read; the exit code is the number
// of failed checks.
#include <initguid.h>

#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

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
    // Shares the deadline of the first wait: both together have 60 seconds. Without a table
    // window, ElementFromHandle has nothing to give and Run ends below.
    while ((gridWindow = GetDlgItem(window, kTable)) == nullptr &&
           std::chrono::steady_clock::now() < deadline)
        Sleep(100);
    Check(gridWindow != nullptr, "the table's window is there");
    Ask("activate");

    // Declared before the elements, so it is destroyed after them.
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
        // A RECT is two points, and a null target window means the screen, the coordinates in
        // which UI Automation gives its rectangles.
        MapWindowPoints(gridWindow, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (children.size() == expected.size()) {
            RECT cell{};
            children[11]->get_CurrentBoundingRectangle(&cell);
            // Cell 11 is row 5, column 1, as 11 = 5 * 2 + 1. With columns 110 wide and rows 30
            // high it starts at 110 and 150 and ends at 220 and 180.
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
    // The first reads may still find the empty cells, so the names are polled until all five
    // solutions are there.
    const auto solutions = Until([&] { return SolutionNames(automation.get(), grid.get()); }, kSolutions);
    Check(solutions == kSolutions, "after 6, 4 and Berechnen the solutions by name", Joined(solutions));

    Events events;
    // Focus events come from the whole desktop, not just this window, which is why the checks
    // allow others in between. The handlers are added after the solutions are in, so that the
    // cells already have the names to be told.
    automation->AddFocusChangedEventHandler(nullptr, &events);
    for (EVENTID event :
         {UIA_SelectionItem_ElementSelectedEventId, UIA_SelectionItem_ElementAddedToSelectionEventId})
        automation->AddAutomationEventHandler(event, grid.get(), TreeScope_Subtree, nullptr, &events);

    // Focus, read by the program where its window lives.
    events.Mark();
    TabTo(window, kTable);
    const auto came = events.AwaitAll({L"focus 36,00"});
    // Stricter than AwaitAll: the focus has to end on the first solution, with nothing after it.
    Check(!came.empty() && came.back() == L"focus 36,00", "the table's focus names its current cell",
          Joined(came));
    auto children = Children(automation.get(), grid.get());
    if (children.size() == expected.size()) {
        // The expected value is a std::string because Until takes its return type from it. Once
        // the table reports the focus, the cells are read without polling.
        const auto gridFocus = Until([&] { return KeyboardFocus(grid.get()); }, std::string("TRUE"));
        Check(gridFocus == "TRUE", "HasKeyboardFocus on the table while it has the focus", gridFocus);
        Check(KeyboardFocus(children[3].get()) == "TRUE", "HasKeyboardFocus on the current cell",
              KeyboardFocus(children[3].get()));
        Check(KeyboardFocus(children[5].get()) == "FALSE", "no HasKeyboardFocus on another cell",
              KeyboardFocus(children[5].get()));
    }

    // Each step starts where the last ended: Down from 36,00 to 15,00, shift+Down adds 60,00 to
    // the selection, ctrl+End goes to the last solution. ctrl+Home returns to 36,00, the current
    // cell that the checks on children[3] below count on.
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
    // Has to come before the return, which destroys `events` while UI Automation would still hold
    // its address.
    automation->RemoveAllEventHandlers();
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
