// SPDX-License-Identifier: MIT
// The result grid as a UI Automation client sees it: the real grid window, its provider asked
// for through WM_GETOBJECT and walked through the provider interfaces, in this process; and
// the table of the program's main window before that window is first shown.
#include "calculation/base_area_command.h"
#include "win32/automation/grid_automation.h"
#include "win32/automation/uia_entry_points.h"
#include "win32/result_grid.h"
#include "win32/tfpyramide.h"
#include "win32/wide_text.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace win32 {
namespace {

using calculation::CellAddress;

// Left, top, right and bottom in the parent's client area, so the window is 226 x 184. Less the
// 2-pixel border on each side, 222 x 180 remain for two columns of 110 (220) and six rows of 30
// (180). The two spare pixels at the right are what a later test uses as a point off the cells.
constexpr RECT kGridPlace{358, 128, 584, 312};
// Away from (0, 0), so that mixing up client and screen coordinates changes the numbers. The
// parent is a popup without a border, so this is its client origin too, and the grid's client
// origin comes to 100 + 358 + 2 = 460 and 80 + 128 + 2 = 210.
constexpr POINT kParentOrigin{100, 80};

// Releases a COM pointer it holds.
template <class Interface> struct Held {
    // Starts empty, to be filled through `operator&` by a call that returns an interface in an out
    // parameter.
    Held() = default;
    // Takes over the reference the caller already owns and adds none, so the same pointer must not
    // be released elsewhere as well.
    explicit Held(Interface* held) : pointer(held) {}
    ~Held() {
        // A call that failed or found nothing leaves the pointer null, which is a normal state
        // here and needs no release.
        if (pointer != nullptr)
            pointer->Release();
    }
    // A copy would release the one reference a second time.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // Gives the address of the raw pointer for an out parameter. It does not release a pointer
    // held already, so it is for empty holders only; it also means that the address of the holder
    // itself cannot be taken with a plain `&`.
    Interface** operator&() { return &pointer; }
    Interface* operator->() const { return pointer; }
    Interface* get() const { return pointer; }
    Interface* pointer = nullptr;
};

// Fetches a pattern in the two steps a client takes: the pattern object as IUnknown, then its
// typed interface. Null means that the element does not offer the pattern, which some tests
// expect. Otherwise the caller owns the reference, usually by putting it straight into a `Held`.
template <class Interface> Interface* Pattern(IRawElementProviderSimple* element, PATTERNID pattern) {
    IUnknown* unknown = nullptr;
    if (FAILED(element->GetPatternProvider(pattern, &unknown)) || unknown == nullptr)
        return nullptr;
    // A client asks the pattern object for the pattern's interface.
    Interface* typed = nullptr;
    // The interface id follows from the pattern id at run time, not from `Interface`, so the two
    // arguments must agree or the cast below gives a pointer of the wrong type. A pattern id not
    // named here falls through to the selection item's interface; a new pattern needs its own
    // branch.
    const IID& iid = pattern == uia::kGridPattern        ? uia::kIidGridProvider
                     : pattern == uia::kTablePattern     ? uia::kIidTableProvider
                     : pattern == uia::kSelectionPattern ? uia::kIidSelectionProvider
                     : pattern == uia::kGridItemPattern  ? uia::kIidGridItemProvider
                     : pattern == uia::kTableItemPattern ? uia::kIidTableItemProvider
                                                         : uia::kIidSelectionItemProvider;
    // A failing QueryInterface leaves null in `typed`, so the result needs no check of its own.
    unknown->QueryInterface(iid, reinterpret_cast<void**>(&typed));
    // QueryInterface added a reference for `typed`, so the one that came with the pattern object
    // is given back here.
    unknown->Release();
    return typed;
}

std::string TextProperty(IRawElementProviderSimple* element, PROPERTYID property) {
    VARIANT value;
    if (FAILED(element->GetPropertyValue(property, &value)) || value.vt != VT_BSTR)
        return "<none>";
    // The length is taken from the BSTR itself, so characters after an embedded null would count,
    // and a null BSTR, which stands for the empty string, gives length 0.
    std::string text = Narrow(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal)));
    // The variant owns the string. It can be freed only now that `text` has its own copy.
    VariantClear(&value);
    return text;
}

// Gives -1 for a failed call or a value of another type, which no control type id equals. An
// integer variant owns no memory, so there is nothing to clear.
int IntegerProperty(IRawElementProviderSimple* element, PROPERTYID property) {
    VARIANT value;
    if (FAILED(element->GetPropertyValue(property, &value)) || value.vt != VT_I4)
        return -1;
    return value.lVal;
}

// Unlike the two readers above it records a test failure itself, since false could not be told
// from a missing value. VARIANT_TRUE is -1, not 1, so the comparison is with that constant and not
// with TRUE.
bool BooleanProperty(IRawElementProviderSimple* element, PROPERTYID property) {
    VARIANT value;
    EXPECT_HRESULT_SUCCEEDED(element->GetPropertyValue(property, &value));
    EXPECT_EQ(value.vt, VT_BOOL);
    return value.boolVal == VARIANT_TRUE;
}

// Asks for another interface of the same element. The result carries a reference of its own for
// the caller to release; the one on `element` stays with whoever held it.
IRawElementProviderSimple* Simple(IUnknown* element) {
    IRawElementProviderSimple* simple = nullptr;
    element->QueryInterface(IID_IRawElementProviderSimple, reinterpret_cast<void**>(&simple));
    return simple;
}

// (column, row) of a cell element, read through its GridItem pattern.
CellAddress AddressOf(IRawElementProviderSimple* cell) {
    // An element without the GridItem pattern, such as the grid's root, leaves the address at (-1,
    // -1), so an event raised for the root would be recorded there and match no cell.
    Held<uia::IGridItemProvider> item(Pattern<uia::IGridItemProvider>(cell, uia::kGridItemPattern));
    CellAddress address{-1, -1};
    if (item.get() != nullptr) {
        item->get_Column(&address.column);
        item->get_Row(&address.row);
    }
    return address;
}

// The names of the elements in a SAFEARRAY of providers; the array is destroyed.
std::vector<std::string> Names(SAFEARRAY* array) {
    // A null array gives the single entry "<no array>", while an array without elements gives an
    // empty list. The tests rely on the difference where a label is to have no row headers.
    std::vector<std::string> names;
    if (array == nullptr)
        return {"<no array>"};
    // With these starting values the loop does not run if the bounds cannot be read. An empty
    // array has an upper bound one below its lower one and ends the loop the same way.
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    for (LONG index = lower; index <= upper; ++index) {
        IUnknown* element = nullptr;
        // For an array of interfaces this adds a reference to the element it hands out, which the
        // Release at the end of the loop body balances.
        SafeArrayGetElement(array, &index, &element);
        Held<IRawElementProviderSimple> simple(Simple(element));
        names.push_back(TextProperty(simple.get(), uia::kNameProperty));
        element->Release();
    }
    // Destroying the array also releases the references it holds itself. A caller can therefore
    // reuse its variable for the next call but must not touch the old array again.
    SafeArrayDestroy(array);
    return names;
}

// The numbers in a SAFEARRAY of integers (a runtime id); the array stays.
std::vector<int> Integers(SAFEARRAY* array) {
    std::vector<int> numbers;
    if (array == nullptr)
        return numbers;
    // The same empty starting range as in `Names`. This function only reads the array, so the
    // caller still has to destroy it.
    LONG lower = 0, upper = -1;
    SafeArrayGetLBound(array, 1, &lower);
    SafeArrayGetUBound(array, 1, &upper);
    for (LONG index = lower; index <= upper; ++index) {
        int number = 0;
        SafeArrayGetElement(array, &index, &number);
        numbers.push_back(number);
    }
    return numbers;
}

// Pointers to different interfaces of one COM object may differ, so comparing them directly proves
// nothing. COM guarantees that asking for IUnknown gives the same pointer each time for the same
// object, so those are compared. Both arguments must be non-null.
bool SameObject(IUnknown* a, IUnknown* b) {
    Held<IUnknown> left, right;
    a->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&left));
    b->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&right));
    return left.get() == right.get();
}

// What the grid raised, recorded in place of UI Automation's own entry points.
struct Raised {
    int id; // event, or for a property change the property
    CellAddress cell;
    std::string before;
    std::string after;
};
// Global because the entry points are plain function pointers without a context argument. `SetUp`
// empties it, and the tests clear it between steps so that each check sees one step's events only.
std::vector<Raised> raised;

// The element's address is read during the call and stored as plain numbers. Nothing recorded
// holds a reference, so the recording neither keeps a provider alive nor disturbs the reference
// counts.
HRESULT WINAPI RecordEvent(IRawElementProviderSimple* element, EVENTID event) {
    raised.push_back({event, AddressOf(element), {}, {}});
    return S_OK;
}

// Reads a variant like `TextProperty` but leaves it uncleared: it belongs to whoever raised the
// change.
std::string Text(const VARIANT& value) {
    return value.vt == VT_BSTR ? Narrow(std::wstring_view(value.bstrVal, SysStringLen(value.bstrVal)))
                               : "<none>";
}

// Stands in for the property change entry. The property id goes into the same `id` field as an
// event id, and both values are copied to strings because the variants are the caller's and may
// not outlive the call.
HRESULT WINAPI RecordPropertyChange(IRawElementProviderSimple* element, PROPERTYID property, VARIANT before,
                                    VARIANT after) {
    raised.push_back({property, AddressOf(element), Text(before), Text(after)});
    return S_OK;
}

// Runs `work` on a thread of its own in the multithreaded apartment, as UI Automation's worker
// threads are, while this thread (the window's) goes on dispatching what is sent to it.
void OnAnotherThread(const std::function<void()>& work) {
    // CreateThread takes a plain function and one pointer, so the callable travels in this struct.
    // It lies on this function's stack, which is enough because the function returns only after
    // the thread has ended.
    struct Call {
        const std::function<void()>& work;
        static DWORD WINAPI Run(void* parameter) {
            // Joins the multithreaded apartment, unlike the window's thread. Objects of the
            // window's apartment reached by raw pointer are then called on the wrong thread, and
            // marshalled ones go through a proxy, which are the two cases the tests tell apart.
            CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            static_cast<Call*>(parameter)->work();
            CoUninitialize();
            return 0;
        }
    } call{work};
    const HANDLE thread = CreateThread(nullptr, 0, Call::Run, &call, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // The thread handle gives WAIT_OBJECT_0 when the thread ends; waiting messages give the value
    // after it and lead into the loop body. COM delivers calls for a single-threaded apartment as
    // window messages, so a plain wait on the handle would block a marshalled call for ever.
    while (MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        // Takes out all messages before waiting again, because the wait reports only input that
        // has arrived since the queue was last looked at.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    CloseHandle(thread);
}

// Whether COM can marshal the provider interfaces between apartments: the system must know
// their proxies (Wine 8 has none; Windows and Wine 10 do).
bool ProxiesKnown() {
    // One interface's registration is taken as the sign for all of them. Only the presence of the
    // key counts, so it is closed again without being read.
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT,
                      L"Interface\\{D6DD68D1-86FD-4332-8666-9ABEDEA2D24C}\\ProxyStubClsid32", 0, KEY_READ,
                      &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// The suite shares one apartment and one parent window. Each test gets a grid of its own, filled
// with headings and labels but no solutions, with the first solution cell current. The table of UI
// Automation entry points is shared by the process, so a test may replace its functions and
// `TearDown` puts them back.
class GridAutomationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The window's thread is an STA, as the program's is.
        ASSERT_HRESULT_SUCCEEDED(OleInitialize(nullptr));
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        // The class has to be registered before `SetUp` can create a grid of it.
        ResultGrid::RegisterWindowClass(instance);
        WNDCLASSEXW parentClass{};
        parentClass.cbSize = sizeof parentClass;
        parentClass.lpfnWndProc = DefWindowProcW;
        parentClass.hInstance = instance;
        parentClass.lpszClassName = L"GridAutomationTestParent";
        RegisterClassExW(&parentClass);
        // One parent for all: Wine takes seconds to create and destroy a top-level window here.
        parent_ =
            CreateWindowExW(0, L"GridAutomationTestParent", L"Test", WS_POPUP | WS_VISIBLE, kParentOrigin.x,
                            kParentOrigin.y, 600, 400, nullptr, nullptr, instance, nullptr);
    }

    static void TearDownTestSuite() {
        // The window goes before the apartment it lives in is closed.
        DestroyWindow(parent_);
        OleUninitialize();
    }

    void SetUp() override {
        // If the suite's set-up broke off, the parent is still null, and each test stops here
        // instead of working on a grid without a parent.
        ASSERT_NE(parent_, nullptr);
        grid_ = std::make_unique<ResultGrid>(parent_, 104, kGridPlace);
        calculation::SetUpResultTable(*grid_);
        // Taken as a copy, since `Entries` returns a reference to the live table that
        // `RecordEvents` and some tests write to.
        saved_ = uia::Entries();
        raised.clear();
    }

    void TearDown() override {
        // Restored before the grid goes, so that the grid is destroyed with the entries it was
        // created under and not with a recorder.
        uia::Entries() = saved_;
        // One test destroys its grid itself; the pointer is then null already and this does
        // nothing.
        grid_.reset();
    }

    // The root as UI Automation gets it: WM_GETOBJECT answered through the system's entry.
    IRawElementProviderSimple* Root() {
        // Sending the message does more than check the answer: the grid raises events only after a
        // client has asked in this way, so tests that expect events call `Root` first. The pointer
        // returned is a reference the caller must release.
        EXPECT_NE(SendMessageW(grid_->Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(uia::kRootObjectId)), 0);
        return grid_->Automation().RootProvider();
    }

    void Compute() {
        // The edge is 6 and the height 4, so the slant height is the root of 16 + 9, a whole 5,
        // and the results are exact. The comma as decimal separator is why the tests expect texts
        // such as "36,00".
        calculation::RunBaseAreaCommand("6", "4", *grid_, calculation::TFormatSettings{",", "."});
    }

    // Replaces only the two functions that raise something. The one that answers WM_GETOBJECT
    // stays, so `Root` works before and after this call.
    void RecordEvents() {
        uia::Entries().raiseAutomationEvent = RecordEvent;
        uia::Entries().raisePropertyChanged = RecordPropertyChange;
    }

    static inline HWND parent_ = nullptr;
    std::unique_ptr<ResultGrid> grid_;
    uia::EntryPoints saved_;
};

// Takes the row first, as UI Automation does, while `CellAddress` has the column first. The
// element must offer the Grid pattern. The caller owns the cell returned, which is null if the
// call failed.
IRawElementProviderSimple* Item(IRawElementProviderSimple* root, int row, int column) {
    Held<uia::IGridProvider> grid(Pattern<uia::IGridProvider>(root, uia::kGridPattern));
    IRawElementProviderSimple* item = nullptr;
    EXPECT_HRESULT_SUCCEEDED(grid->GetItem(row, column, &item));
    return item;
}

// Walks the children by first child and next sibling, checking each cell's parent, leaf state and
// runtime id on the way, then compares the walk with access by address and with the walk from the
// end. No command has run, so the solutions are still empty.
TEST_F(GridAutomationTest, TheRootIsADataGridNamedAsInTheOtherProgramsWithTheCellsAsChildren) {
    Held<IRawElementProviderSimple> root(Root());
    ASSERT_NE(root.get(), nullptr);
    EXPECT_EQ(IntegerProperty(root.get(), uia::kControlTypeProperty), uia::kDataGridControlType);
    EXPECT_EQ(TextProperty(root.get(), uia::kNameProperty), "Ergebnistabelle");
    Held<IRawElementProviderFragment> fragment;
    ASSERT_HRESULT_SUCCEEDED(
        root->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment)));

    // Row by row: heading items for the headings and labels, data items for the solutions.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Gesucht:", uia::kHeaderItemControlType},     {"Lösung:", uia::kHeaderItemControlType},
        {"Grundfläche", uia::kHeaderItemControlType},  {"", uia::kDataItemControlType},
        {"Seitenfläche", uia::kHeaderItemControlType}, {"", uia::kDataItemControlType},
        {"Mantelfläche", uia::kHeaderItemControlType}, {"", uia::kDataItemControlType},
        {"Oberfläche", uia::kHeaderItemControlType},   {"", uia::kDataItemControlType},
        {"Volumen", uia::kHeaderItemControlType},      {"", uia::kDataItemControlType},
    };
    std::vector<std::pair<std::string, int>> walked;
    IRawElementProviderFragment* cell = nullptr;
    // Each navigation step hands out a reference of its own, so the loop owns `cell` and passes
    // that ownership on to `next` at its end.
    ASSERT_HRESULT_SUCCEEDED(fragment->Navigate(NavigateDirection_FirstChild, &cell));
    std::vector<SAFEARRAY*> ids;
    while (cell != nullptr) {
        Held<IRawElementProviderSimple> simple(Simple(cell));
        walked.emplace_back(TextProperty(simple.get(), uia::kNameProperty),
                            IntegerProperty(simple.get(), uia::kControlTypeProperty));
        Held<IRawElementProviderFragment> parent;
        ASSERT_HRESULT_SUCCEEDED(cell->Navigate(NavigateDirection_Parent, &parent));
        EXPECT_TRUE(SameObject(parent.get(), root.get()));
        Held<IRawElementProviderFragment> child;
        // A cell is a leaf: the call succeeds and gives null, which differs from a failure.
        EXPECT_HRESULT_SUCCEEDED(cell->Navigate(NavigateDirection_FirstChild, &child));
        EXPECT_EQ(child.get(), nullptr);
        SAFEARRAY* id = nullptr;
        EXPECT_HRESULT_SUCCEEDED(cell->GetRuntimeId(&id));
        // The arrays are kept until the walk is over, because uniqueness can be judged only over
        // all of them. They are destroyed in the loop below.
        ids.push_back(id);
        IRawElementProviderFragment* next = nullptr;
        // The sibling is fetched before the cell is released, since the call needs the cell alive.
        // After the last cell it is null, which ends the walk.
        EXPECT_HRESULT_SUCCEEDED(cell->Navigate(NavigateDirection_NextSibling, &next));
        cell->Release();
        cell = next;
    }
    EXPECT_EQ(walked, expected);
    // Each cell's runtime id is its own, and the same each time the cell is asked for: by
    // the walk, and again through the grid for the same address.
    std::set<std::vector<int>> distinct;
    for (std::size_t index = 0; index < ids.size(); ++index) {
        // Index 1 is the second number of the id. It counts the cells from 1, row by row: the
        // solution in row 2 has index 5 in the walk and so carries 6.
        LONG second = 1;
        int part = 0;
        SafeArrayGetElement(ids[index], &second, &part);
        EXPECT_EQ(part, static_cast<int>(index) + 1);
        const std::vector<int> id = Integers(ids[index]);
        EXPECT_TRUE(distinct.insert(id).second) << "cell " << index << " has another cell's id";
        // Turns the place in the walk back into an address, two cells to a row: index 5 gives
        // column 1, row 2.
        const CellAddress address{static_cast<int>(index) % 2, static_cast<int>(index) / 2};
        // The walk has given its references back by now, so an id that depended on this test
        // holding one particular provider object would show here.
        Held<IRawElementProviderSimple> again(Item(root.get(), address.row, address.column));
        Held<IRawElementProviderFragment> againFragment;
        ASSERT_HRESULT_SUCCEEDED(
            again->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&againFragment)));
        SAFEARRAY* secondId = nullptr;
        EXPECT_HRESULT_SUCCEEDED(againFragment->GetRuntimeId(&secondId));
        EXPECT_EQ(Integers(secondId), id) << "cell " << index << " asked again";
        SafeArrayDestroy(secondId);
        SafeArrayDestroy(ids[index]);
    }
    EXPECT_EQ(distinct.size(), expected.size());
    Held<IRawElementProviderFragment> last;
    ASSERT_HRESULT_SUCCEEDED(fragment->Navigate(NavigateDirection_LastChild, &last));
    Held<IRawElementProviderSimple> lastSimple(Simple(last.get()));
    // Backwards from the last solution the neighbour is the label in the same row, not the
    // solution above it.
    EXPECT_EQ(AddressOf(lastSimple.get()).row, 5);
    Held<IRawElementProviderFragment> previous;
    ASSERT_HRESULT_SUCCEEDED(last->Navigate(NavigateDirection_PreviousSibling, &previous));
    Held<IRawElementProviderSimple> previousSimple(Simple(previous.get()));
    EXPECT_EQ(TextProperty(previousSimple.get(), uia::kNameProperty), "Volumen");
}

TEST_F(GridAutomationTest, GridAndTablePatternsGiveTheShapeAndTheHeaders) {
    Held<IRawElementProviderSimple> root(Root());
    Held<uia::IGridProvider> grid(Pattern<uia::IGridProvider>(root.get(), uia::kGridPattern));
    Held<uia::ITableProvider> table(Pattern<uia::ITableProvider>(root.get(), uia::kTablePattern));
    ASSERT_NE(grid.get(), nullptr);
    ASSERT_NE(table.get(), nullptr);
    int rows = 0, columns = 0;
    EXPECT_HRESULT_SUCCEEDED(grid->get_RowCount(&rows));
    EXPECT_HRESULT_SUCCEEDED(grid->get_ColumnCount(&columns));
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(columns, 2);
    // `Names` destroys each array it is given, so the one variable can serve for both calls.
    SAFEARRAY* headers = nullptr;
    EXPECT_HRESULT_SUCCEEDED(table->GetColumnHeaders(&headers));
    EXPECT_EQ(Names(headers), (std::vector<std::string>{"Gesucht:", "Lösung:"}));
    EXPECT_HRESULT_SUCCEEDED(table->GetRowHeaders(&headers));
    EXPECT_EQ(Names(headers), (std::vector<std::string>{"Grundfläche", "Seitenfläche", "Mantelfläche",
                                                        "Oberfläche", "Volumen"}));
    // Starts as the opposite of the expected value, so a call that succeeded without writing
    // anything would be noticed.
    uia::RowOrColumnMajor major = uia::RowOrColumnMajor_ColumnMajor;
    EXPECT_HRESULT_SUCCEEDED(table->get_RowOrColumnMajor(&major));
    EXPECT_EQ(major, uia::RowOrColumnMajor_RowMajor);

    Held<IRawElementProviderSimple> item(Item(root.get(), 3, 0));
    EXPECT_EQ(TextProperty(item.get(), uia::kNameProperty), "Mantelfläche");
    // One step past each edge: rows run from 0 to 5 and columns from 0 to 1.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{-1, 0}, {6, 0}, {0, -1}, {0, 2}}) {
        // A marker that is never dereferenced. Finding null afterwards proves that the refused
        // call cleared its out parameter, which a null start could not show.
        IRawElementProviderSimple* outside = reinterpret_cast<IRawElementProviderSimple*>(1);
        EXPECT_EQ(grid->GetItem(row, column, &outside), E_INVALIDARG) << row << "," << column;
        EXPECT_EQ(outside, nullptr);
    }
    EXPECT_EQ(grid->GetItem(0, 0, nullptr), E_POINTER);
    // The grid is the selection container, and more than one cell may be selected.
    Held<uia::ISelectionProvider> selection(
        Pattern<uia::ISelectionProvider>(root.get(), uia::kSelectionPattern));
    ASSERT_NE(selection.get(), nullptr);
    BOOL multiple = FALSE;
    EXPECT_HRESULT_SUCCEEDED(selection->get_CanSelectMultiple(&multiple));
    EXPECT_TRUE(multiple);
    // The grid contains cells but is none itself, so it offers no GridItem pattern.
    EXPECT_EQ(Pattern<uia::IGridItemProvider>(root.get(), uia::kGridItemPattern), nullptr);
}

// The root is fetched before the command runs, so the test also shows that a provider obtained
// earlier leads to the new texts.
TEST_F(GridAutomationTest, AfterACommandTheSolutionsAreNamedByTheirTextsAndHeadedByTheirLabels) {
    Held<IRawElementProviderSimple> root(Root());
    Compute();
    // Base 6² = 36, one side ½ · 6 · 5 = 15, four sides 60, the surface 36 + 60 = 96 and the
    // volume ⅓ · 36 · 4 = 48. Row 0 holds the headings, so the entry for a row is at `row - 1`.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"36,00", "Grundfläche"}, {"15,00", "Seitenfläche"}, {"60,00", "Mantelfläche"},
        {"96,00", "Oberfläche"},  {"48,00", "Volumen"},
    };
    for (int row = 1; row <= 5; ++row) {
        Held<IRawElementProviderSimple> cell(Item(root.get(), row, 1));
        EXPECT_EQ(TextProperty(cell.get(), uia::kNameProperty), expected[row - 1].first);
        Held<uia::ITableItemProvider> item(
            Pattern<uia::ITableItemProvider>(cell.get(), uia::kTableItemPattern));
        ASSERT_NE(item.get(), nullptr);
        SAFEARRAY* headers = nullptr;
        EXPECT_HRESULT_SUCCEEDED(item->GetRowHeaderItems(&headers));
        EXPECT_EQ(Names(headers), std::vector<std::string>{expected[row - 1].second});
        EXPECT_HRESULT_SUCCEEDED(item->GetColumnHeaderItems(&headers));
        EXPECT_EQ(Names(headers), std::vector<std::string>{"Lösung:"});
        const CellAddress address = AddressOf(cell.get());
        EXPECT_EQ(address.row, row);
        EXPECT_EQ(address.column, 1);
        Held<uia::IGridItemProvider> gridItem(
            Pattern<uia::IGridItemProvider>(cell.get(), uia::kGridItemPattern));
        Held<IRawElementProviderSimple> container;
        EXPECT_HRESULT_SUCCEEDED(gridItem->get_ContainingGrid(&container));
        EXPECT_TRUE(SameObject(container.get(), root.get()));
    }
    // A label heads no row itself, and lies under "Gesucht:".
    Held<IRawElementProviderSimple> label(Item(root.get(), 2, 0));
    Held<uia::ITableItemProvider> item(Pattern<uia::ITableItemProvider>(label.get(), uia::kTableItemPattern));
    SAFEARRAY* headers = nullptr;
    EXPECT_HRESULT_SUCCEEDED(item->GetRowHeaderItems(&headers));
    // The provider has to give an array without elements here; a null array would read as "<no
    // array>".
    EXPECT_EQ(Names(headers), std::vector<std::string>{});
    EXPECT_HRESULT_SUCCEEDED(item->GetColumnHeaderItems(&headers));
    EXPECT_EQ(Names(headers), std::vector<std::string>{"Gesucht:"});
}

// The selection is a rectangle with the current cell at its moving end, so what the provider calls
// do is checked both in the grid's model and in what the provider reports back.
TEST_F(GridAutomationTest, SelectAndAddToSelectionGiveTheModelsRange) {
    Held<IRawElementProviderSimple> root(Root());
    Compute();
    Held<IRawElementProviderSimple> second(Item(root.get(), 2, 1));
    Held<IRawElementProviderSimple> fourth(Item(root.get(), 4, 1));
    Held<IRawElementProviderSimple> fifth(Item(root.get(), 5, 1));
    Held<uia::ISelectionItemProvider> secondItem(
        Pattern<uia::ISelectionItemProvider>(second.get(), uia::kSelectionItemPattern));
    Held<uia::ISelectionItemProvider> fourthItem(
        Pattern<uia::ISelectionItemProvider>(fourth.get(), uia::kSelectionItemPattern));
    Held<uia::ISelectionItemProvider> fifthItem(
        Pattern<uia::ISelectionItemProvider>(fifth.get(), uia::kSelectionItemPattern));
    ASSERT_NE(secondItem.get(), nullptr);

    EXPECT_HRESULT_SUCCEEDED(secondItem->Select());
    EXPECT_EQ(grid_->Model().Current().row, 2);
    // Stretches the range from row 2 to row 4 instead of adding a single cell. Row 3 comes along,
    // and three texts are reported below though only two cells were named.
    EXPECT_HRESULT_SUCCEEDED(fourthItem->AddToSelection());
    const shell::CellRange range = grid_->Model().Selection();
    EXPECT_EQ(range.first.row, 2);
    EXPECT_EQ(range.last.row, 4);
    EXPECT_EQ(grid_->Model().Current().row, 4);

    Held<uia::ISelectionProvider> selection(
        Pattern<uia::ISelectionProvider>(root.get(), uia::kSelectionPattern));
    SAFEARRAY* selected = nullptr;
    EXPECT_HRESULT_SUCCEEDED(selection->GetSelection(&selected));
    EXPECT_EQ(Names(selected), (std::vector<std::string>{"15,00", "60,00", "96,00"}));
    BOOL isSelected = FALSE;
    EXPECT_HRESULT_SUCCEEDED(fourthItem->get_IsSelected(&isSelected));
    EXPECT_TRUE(isSelected);
    EXPECT_HRESULT_SUCCEEDED(fifthItem->get_IsSelected(&isSelected));
    EXPECT_FALSE(isSelected);
    // A rectangle cannot lose a cell; one outside it is left out already.
    EXPECT_EQ(fourthItem->RemoveFromSelection(), uia::kInvalidOperation);
    // The fifth row lies outside rows 2 to 4, so the request is met already and succeeds without a
    // change.
    EXPECT_EQ(fifthItem->RemoveFromSelection(), S_OK);
    // Select starts afresh, as a plain click does.
    EXPECT_HRESULT_SUCCEEDED(fifthItem->Select());
    EXPECT_HRESULT_SUCCEEDED(selection->GetSelection(&selected));
    EXPECT_EQ(Names(selected), std::vector<std::string>{"48,00"});
    Held<IRawElementProviderSimple> container;
    EXPECT_HRESULT_SUCCEEDED(fifthItem->get_SelectionContainer(&container));
    EXPECT_TRUE(SameObject(container.get(), root.get()));
}

TEST_F(GridAutomationTest, HeadingsAndLabelsCannotBeSelected) {
    Held<IRawElementProviderSimple> root(Root());
    // The corner, the other heading and one label: the fixed row and the fixed column are both
    // covered.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {3, 0}}) {
        Held<IRawElementProviderSimple> heading(Item(root.get(), row, column));
        EXPECT_EQ(Pattern<uia::ISelectionItemProvider>(heading.get(), uia::kSelectionItemPattern), nullptr);
        Held<uia::ISelectionItemProvider> asked;
        // A client can also ask the cell itself for the interface, past the pattern call, and must
        // be refused there too.
        EXPECT_EQ(heading->QueryInterface(uia::kIidSelectionItemProvider, reinterpret_cast<void**>(&asked)),
                  E_NOINTERFACE);
        EXPECT_FALSE(BooleanProperty(heading.get(), uia::kIsKeyboardFocusableProperty));
        // Focusing one moves nothing, as a click on it does.
        Held<IRawElementProviderFragment> fragment;
        heading->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment));
        EXPECT_HRESULT_SUCCEEDED(fragment->SetFocus());
        // Row 1, column 1 is the first solution and the current cell of a new grid, so the three
        // attempts have left it where it was.
        EXPECT_EQ(grid_->Model().Current().row, 1);
        EXPECT_EQ(grid_->Model().Current().column, 1);
    }
}

TEST_F(GridAutomationTest, CellsHaveTheirScreenRectanglesAndAreFoundAtTheirPoints) {
    Held<IRawElementProviderSimple> root(Root());
    // Mapping the client area's (0, 0) gives (460, 210) with the constants above. The rectangles
    // are compared with it exactly, which presumes that logical and physical pixels agree; the
    // tests further down cover other scales.
    POINT origin{0, 0};
    ClientToScreen(grid_->Handle(), &origin);
    // The client area starts inside the 2-pixel sunken border.
    EXPECT_EQ(origin.x, kParentOrigin.x + kGridPlace.left + 2);
    EXPECT_EQ(origin.y, kParentOrigin.y + kGridPlace.top + 2);
    Held<IRawElementProviderFragmentRoot> fragmentRoot;
    ASSERT_HRESULT_SUCCEEDED(
        root->QueryInterface(IID_IRawElementProviderFragmentRoot, reinterpret_cast<void**>(&fragmentRoot)));
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {5, 1}}) {
        Held<IRawElementProviderSimple> cell(Item(root.get(), row, column));
        Held<IRawElementProviderFragment> fragment;
        cell->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment));
        UiaRect rect{};
        ASSERT_HRESULT_SUCCEEDED(fragment->get_BoundingRectangle(&rect));
        // For row 2, column 1 this gives a left edge of 460 + 110 = 570 and a top of 210 + 60 =
        // 270.
        EXPECT_EQ(rect.left, origin.x + 110 * column);
        EXPECT_EQ(rect.top, origin.y + 30 * row);
        EXPECT_EQ(rect.width, 110);
        EXPECT_EQ(rect.height, 30);
        Held<IRawElementProviderFragment> found;
        // The point lies on the last pixel line of the cell, 29 below its top, so a row boundary
        // that is one pixel off would return the cell underneath.
        ASSERT_HRESULT_SUCCEEDED(
            fragmentRoot->ElementProviderFromPoint(rect.left + 5, rect.top + rect.height - 1, &found));
        Held<IRawElementProviderSimple> foundSimple(Simple(found.get()));
        EXPECT_EQ(AddressOf(foundSimple.get()).row, row);
        EXPECT_EQ(AddressOf(foundSimple.get()).column, column);
    }
    // Off the cells, and at points no screen has, the grid itself answers.
    const double kHuge = 1e300;
    // 221 is past the two columns, which end at 220, but still inside the 222 pixels of the client
    // area. The other points cannot be expressed as integer pixels at all, and the call still has
    // to succeed with the root.
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {origin.x + 221.0, origin.y + 5.0}, {std::nan(""), 0}, {kHuge, -kHuge}, {-kHuge, kHuge}}) {
        Held<IRawElementProviderFragment> found;
        ASSERT_HRESULT_SUCCEEDED(fragmentRoot->ElementProviderFromPoint(x, y, &found));
        EXPECT_TRUE(SameObject(found.get(), root.get())) << x << "," << y;
    }
}

// The scale this run's Wine prefix was given (its LogPixels), 96 unless the test names another.
int SystemDpi() {
    wchar_t text[16] = L"";
    // The call returns the length when the text fits, the size needed when it does not, and 0 when
    // the variable is unset. Only 1 to 15 therefore means a complete text in the buffer; anything
    // else falls back to 96.
    const DWORD length = GetEnvironmentVariableW(L"PYRAMIDE_TEST_DPI", text, 16);
    return length > 0 && length < 16 ? _wtoi(text) : 96;
}

// The grid's client origin in physical screen pixels, read in a DPI-aware context of this
// thread's, where the window system itself converts.
POINT PhysicalClientOrigin(HWND window) {
    using SetContext = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
    // Looked up by name at run time, so the test program still starts on a system whose user32
    // does not export the function.
    const auto set = reinterpret_cast<SetContext>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
    POINT origin{0, 0};
    if (set == nullptr) {
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the zero point returned.
        ADD_FAILURE() << "no SetThreadDpiAwarenessContext";
        return origin;
    }
    const DPI_AWARENESS_CONTEXT was = set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    // The awareness context belongs to the thread. It is changed for this one conversion only and
    // put back at once, because the rest of the test has to see logical pixels as the program
    // does.
    ClientToScreen(window, &origin);
    set(was);
    return origin;
}

// A cell's BoundingRectangle, checked against the grid's client origin in physical pixels at
// the system's scale: cells are 110 x 30 logical pixels; a pixel either way for the rounding.
UiaRect CheckedCellRect(IRawElementProviderSimple* root, int row, int column, POINT origin) {
    const int dpi = SystemDpi();
    Held<IRawElementProviderSimple> cell(Item(root, row, column));
    Held<IRawElementProviderFragment> fragment;
    cell->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment));
    UiaRect rect{};
    EXPECT_HRESULT_SUCCEEDED(fragment->get_BoundingRectangle(&rect));
    // At 144 dpi a cell is 165 x 45, and row 3, column 1 starts 165 to the right of the origin and
    // 135 below it. The whole offset is scaled in one go, so rounding errors do not add up from
    // row to row and the tolerance of one pixel holds for the last row too.
    EXPECT_NEAR(rect.left, origin.x + 110.0 * column * dpi / 96, 1.0) << row << "," << column;
    EXPECT_NEAR(rect.top, origin.y + 30.0 * row * dpi / 96, 1.0) << row << "," << column;
    EXPECT_NEAR(rect.width, 110.0 * dpi / 96, 1.0) << row << "," << column;
    EXPECT_NEAR(rect.height, 30.0 * dpi / 96, 1.0) << row << "," << column;
    return rect;
}

TEST_F(GridAutomationTest, RectanglesAndPointsAreInPhysicalPixelsAtTheSystemsScale) {
    Held<IRawElementProviderSimple> root(Root());
    const int dpi = SystemDpi();
    const POINT origin = PhysicalClientOrigin(grid_->Handle());
    // The same corner as the unaware thread sees it. The two views must differ by exactly the
    // scale; otherwise the expected rectangles below would rest on a wrong origin.
    POINT logical{0, 0};
    ClientToScreen(grid_->Handle(), &logical);
    // The program declares no DPI awareness: its own view is the logical one.
    EXPECT_NEAR(origin.x, logical.x * dpi / 96.0, 1.0);
    EXPECT_NEAR(origin.y, logical.y * dpi / 96.0, 1.0);
    Held<IRawElementProviderFragmentRoot> fragmentRoot;
    root->QueryInterface(IID_IRawElementProviderFragmentRoot, reinterpret_cast<void**>(&fragmentRoot));
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 0}, {3, 1}, {5, 1}}) {
        const UiaRect rect = CheckedCellRect(root.get(), row, column, origin);
        // Near the cell's far corner, in physical pixels: at any scale but 100 % the same
        // numbers as logical ones would lie on another cell or off the grid.
        Held<IRawElementProviderFragment> found;
        // Two pixels inside the far corner leaves room for the one pixel of rounding that the
        // rectangle is allowed.
        ASSERT_HRESULT_SUCCEEDED(fragmentRoot->ElementProviderFromPoint(rect.left + rect.width - 2,
                                                                        rect.top + rect.height - 2, &found));
        Held<IRawElementProviderSimple> foundSimple(Simple(found.get()));
        EXPECT_EQ(AddressOf(foundSimple.get()).row, row);
        EXPECT_EQ(AddressOf(foundSimple.get()).column, column);
    }
}

// The conversion refuses points outside the window; a grid smaller than its table puts the
// far corner of its right and bottom cells there.
TEST_F(GridAutomationTest, CellsReachingPastTheWindowKeepOneScaleInPhysicalPixels) {
    // With the border taken off, 146 x 96 remain. Column 1 spans 110 to 220 and crosses the right
    // edge, row 3 spans 90 to 120 and crosses the bottom, and row 5 from 150 on is wholly outside.
    ASSERT_TRUE(SetWindowPos(grid_->Handle(), nullptr, 0, 0, 150, 100, SWP_NOMOVE | SWP_NOZORDER));
    Held<IRawElementProviderSimple> root(Root());
    const POINT origin = PhysicalClientOrigin(grid_->Handle());
    // Across the right edge, across the bottom one, wholly outside.
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 1}, {3, 0}, {5, 1}}) {
        // The comparisons are made inside the function, so the rectangle returned is not needed
        // here.
        CheckedCellRect(root.get(), row, column, origin);
    }
}

// Each step clears the record, acts once and compares the events in the order they came. The steps
// build on each other: the current row goes from 1 to 2, then 4, then 3.
TEST_F(GridAutomationTest, FocusSelectionAndNameEventsAreRaised) {
    Held<IRawElementProviderSimple> root(Root());
    RecordEvents();
    SetFocus(grid_->Handle());
    ASSERT_EQ(GetFocus(), grid_->Handle());
    // Focus coming to the window is announced for the current cell in row 1, once, and not for the
    // grid as a whole.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].id, uia::kFocusChangedEvent);
    EXPECT_EQ(raised[0].cell.row, 1);

    raised.clear();
    SendMessageW(grid_->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    // Moving the current cell gives two events, the focus first and the new selection after it.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0].id, uia::kFocusChangedEvent);
    EXPECT_EQ(raised[0].cell.row, 2);
    EXPECT_EQ(raised[1].id, uia::kElementSelectedEvent);
    EXPECT_EQ(raised[1].cell.row, 2);

    // The range stretched over two more rows, then shrunk back to one.
    raised.clear();
    Held<IRawElementProviderSimple> fourth(Item(root.get(), 4, 1));
    Held<uia::ISelectionItemProvider> fourthItem(
        Pattern<uia::ISelectionItemProvider>(fourth.get(), uia::kSelectionItemPattern));
    fourthItem->AddToSelection();
    std::vector<std::pair<int, int>> events;
    for (const Raised& event : raised)
        events.emplace_back(event.id, event.cell.row);
    // The range grows from row 2 to rows 2 to 4. Row 2 was selected before and raises nothing;
    // rows 3 and 4 are announced as added, after the focus that moved to row 4.
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{uia::kFocusChangedEvent, 4},
                                                        {uia::kElementAddedToSelectionEvent, 3},
                                                        {uia::kElementAddedToSelectionEvent, 4}}));
    raised.clear();
    SendMessageW(grid_->Handle(), WM_KEYDOWN, VK_HOME, 0); // nothing to move to along the row
    EXPECT_TRUE(raised.empty());
    // One wheel notch upwards moves the current cell from row 4 to row 3 and drops the range. Only
    // the cell now selected is announced, not the ones that left the selection.
    SendMessageW(grid_->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    events.clear();
    for (const Raised& event : raised)
        events.emplace_back(event.id, event.cell.row);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{uia::kFocusChangedEvent, 3},
                                                        {uia::kElementSelectedEvent, 3}}));

    // A command rewrites the five solutions: each announces its new name once.
    raised.clear();
    // No command has run in this test yet, so each change goes from the empty text to a solution.
    Compute();
    ASSERT_EQ(raised.size(), 5u);
    const std::vector<std::string> solutions = {"36,00", "15,00", "60,00", "96,00", "48,00"};
    for (std::size_t index = 0; index < raised.size(); ++index) {
        EXPECT_EQ(raised[index].id, uia::kNameProperty);
        EXPECT_EQ(raised[index].cell.column, 1);
        EXPECT_EQ(raised[index].before, "");
        EXPECT_EQ(raised[index].after, solutions[index]);
    }
    // The same results again change no name.
    raised.clear();
    Compute();
    EXPECT_TRUE(raised.empty());
}

TEST_F(GridAutomationTest, TheTableAndItsCurrentCellHaveTheKeyboardFocusWhileTheTableHasIt) {
    Held<IRawElementProviderSimple> root(Root());
    Compute();
    // A second control under the same parent, so that the focus has somewhere to go within this
    // thread.
    const HWND other = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent_, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    Held<IRawElementProviderSimple> current(Item(root.get(), 1, 1));
    Held<IRawElementProviderSimple> below(Item(root.get(), 2, 1));
    SetFocus(grid_->Handle());
    // The table and its current cell both report the focus; the other cells do not.
    EXPECT_TRUE(BooleanProperty(root.get(), uia::kHasKeyboardFocusProperty));
    EXPECT_TRUE(BooleanProperty(current.get(), uia::kHasKeyboardFocusProperty));
    EXPECT_FALSE(BooleanProperty(below.get(), uia::kHasKeyboardFocusProperty));
    Held<IRawElementProviderFragmentRoot> fragmentRoot;
    root->QueryInterface(IID_IRawElementProviderFragmentRoot, reinterpret_cast<void**>(&fragmentRoot));
    Held<IRawElementProviderFragment> focused;
    // Asked for the focused element, the root names the current cell and not itself.
    ASSERT_HRESULT_SUCCEEDED(fragmentRoot->GetFocus(&focused));
    Held<IRawElementProviderSimple> focusedSimple(Simple(focused.get()));
    EXPECT_EQ(AddressOf(focusedSimple.get()).row, 1);

    // The focus follows the current cell; elsewhere, neither the table nor a cell has it.
    SendMessageW(grid_->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_FALSE(BooleanProperty(current.get(), uia::kHasKeyboardFocusProperty));
    EXPECT_TRUE(BooleanProperty(below.get(), uia::kHasKeyboardFocusProperty));
    SetFocus(other);
    EXPECT_FALSE(BooleanProperty(root.get(), uia::kHasKeyboardFocusProperty));
    EXPECT_FALSE(BooleanProperty(below.get(), uia::kHasKeyboardFocusProperty));
    // The parent outlives the test, so a control left behind would still lie in it for the
    // following tests.
    DestroyWindow(other);
}

// `Root` is left out on purpose: the recorders are in place and the focus, a key and a command all
// act, yet without a WM_GETOBJECT nothing may reach them.
TEST_F(GridAutomationTest, NoEventsBeforeAClientAsked) {
    RecordEvents();
    SetFocus(grid_->Handle());
    SendMessageW(grid_->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    Compute();
    EXPECT_TRUE(raised.empty());
}

TEST_F(GridAutomationTest, ProvidersHeldPastTheWindowAnswerNotAvailableAndAreFreedWithTheirLastReference) {
    // A client may let go of the table before or after its cells.
    for (const bool rootFirst : {true, false}) {
        SCOPED_TRACE(rootFirst ? "the root released first" : "the cell released first");
        // The first pass destroys the fixture's grid, so the second one has to make and fill
        // another.
        if (grid_ == nullptr) {
            grid_ = std::make_unique<ResultGrid>(parent_, 104, kGridPlace);
            calculation::SetUpResultTable(*grid_);
        }
        // Taken directly, so that no reference of UI Automation's own is among the counted ones.
        IRawElementProviderSimple* root = grid_->Automation().RootProvider();
        // Raw pointers instead of `Held`, because the order of the releases and the counts they
        // return are what is tested. Each of the five pointers taken here must be released exactly
        // once in either branch.
        IRawElementProviderSimple* cell = Item(root, 2, 1);
        auto* selectionItem = Pattern<uia::ISelectionItemProvider>(cell, uia::kSelectionItemPattern);
        auto* grid = Pattern<uia::IGridProvider>(root, uia::kGridPattern);
        IRawElementProviderFragment* fragment = nullptr;
        cell->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment));

        // Destroys the window while the five references are still held. From here on the providers
        // must answer without touching the grid.
        grid_.reset();

        // Left uninitialised: reading VT_EMPTY after a refused call shows that the provider wrote
        // it.
        VARIANT value;
        if (rootFirst) {
            EXPECT_EQ(root->GetPropertyValue(uia::kNameProperty, &value), uia::kElementNotAvailable);
            grid->Release();
            // The window's own reference went with it; the cell still holds the root.
            EXPECT_GT(root->Release(), 0u);
        } else {
            EXPECT_EQ(root->GetPropertyValue(uia::kNameProperty, &value), uia::kElementNotAvailable);
            EXPECT_EQ(value.vt, VT_EMPTY);
            IRawElementProviderSimple* item = nullptr;
            EXPECT_EQ(grid->GetItem(1, 1, &item), uia::kElementNotAvailable);
            EXPECT_EQ(item, nullptr);
        }
        EXPECT_EQ(cell->GetPropertyValue(uia::kNameProperty, &value), uia::kElementNotAvailable);
        EXPECT_EQ(value.vt, VT_EMPTY);
        IRawElementProviderFragment* next = nullptr;
        EXPECT_EQ(fragment->Navigate(NavigateDirection_NextSibling, &next), uia::kElementNotAvailable);
        EXPECT_EQ(next, nullptr);
        IRawElementProviderFragment* parent = nullptr;
        EXPECT_EQ(fragment->Navigate(NavigateDirection_Parent, &parent), uia::kElementNotAvailable);
        EXPECT_EQ(parent, nullptr);
        UiaRect rect{};
        EXPECT_EQ(fragment->get_BoundingRectangle(&rect), uia::kElementNotAvailable);
        SAFEARRAY* id = nullptr;
        EXPECT_EQ(fragment->GetRuntimeId(&id), uia::kElementNotAvailable);
        EXPECT_EQ(id, nullptr);
        EXPECT_EQ(selectionItem->Select(), uia::kElementNotAvailable);
        IUnknown* pattern = nullptr;
        EXPECT_EQ(cell->GetPatternProvider(uia::kGridItemPattern, &pattern), uia::kElementNotAvailable);
        EXPECT_EQ(pattern, nullptr);

        // Each provider goes with its last reference; the cell takes its hold on the root along.
        selectionItem->Release();
        fragment->Release();
        // In the first order the root's remaining reference was the cell's, so after the cell's
        // last release the root must not be touched. In the second the root is still held here and
        // can be counted down.
        if (rootFirst) {
            EXPECT_EQ(cell->Release(), 0u);
        } else {
            // The pattern pointer came from the root and the cell holds the root as well, so both
            // have to go before the root's own release can return 0.
            grid->Release();
            EXPECT_EQ(cell->Release(), 0u);
            EXPECT_EQ(root->Release(), 0u);
        }
    }
}

// The provider a WM_GETOBJECT answered with, in place of UI Automation's entry.
IRawElementProviderSimple* answered = nullptr;

// The provider is only lent for the call, so a reference is added for the test to keep. The 1
// returned is passed on as the answer to the message, which shows that the request came through
// this function.
LRESULT WINAPI RecordAnswer(HWND, WPARAM, LPARAM, IRawElementProviderSimple* provider) {
    provider->AddRef();
    answered = provider;
    return 1;
}

// The program's main window, made as the program makes it and never shown: its table has its
// headings and labels before the first paint can show it (the program's resources are linked
// in for the pictures).
TEST_F(GridAutomationTest, TheMainWindowsTableIsFilledBeforeItIsFirstShown) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    Tfpyramide::RegisterWindowClass(instance);
    Tfpyramide window(
        instance, parent_, [] { return true; }, [] {});
    ASSERT_NE(window.Handle(), nullptr);
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    const HWND table = GetDlgItem(window.Handle(), 104);
    ASSERT_NE(table, nullptr);
    // IsWindowVisible also looks at the parents, so a table in a hidden window counts as hidden
    // whatever its own style says.
    EXPECT_FALSE(IsWindowVisible(table));
    // Has to be in place before the message is sent, since the grid hands its provider to this
    // entry while answering.
    uia::Entries().returnRawElementProvider = RecordAnswer;
    answered = nullptr;
    EXPECT_EQ(SendMessageW(table, WM_GETOBJECT, 0, static_cast<LPARAM>(uia::kRootObjectId)), 1);
    ASSERT_NE(answered, nullptr);
    // Takes over the reference that `RecordAnswer` added.
    Held<IRawElementProviderSimple> root(answered);
    const std::vector<std::vector<std::string>> expected = {
        {"Gesucht:", "Lösung:"}, {"Grundfläche", ""}, {"Seitenfläche", ""},
        {"Mantelfläche", ""},    {"Oberfläche", ""},  {"Volumen", ""},
    };
    std::vector<std::vector<std::string>> shown;
    for (int row = 0; row < 6; ++row) {
        shown.emplace_back();
        for (int column = 0; column < 2; ++column) {
            Held<IRawElementProviderSimple> cell(Item(root.get(), row, column));
            shown.back().push_back(cell.get() != nullptr ? TextProperty(cell.get(), uia::kNameProperty)
                                                         : "<none>");
        }
    }
    EXPECT_EQ(shown, expected);
    // Cells of 110 x 30 at the table's place in the window's client area.
    RECT place{};
    GetWindowRect(table, &place);
    // The count of 2 treats the rectangle as its two corner points and maps both from the screen
    // to the window's client area. Only the upper left one is compared.
    MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(place.left, kGridPlace.left);
    EXPECT_EQ(place.top, kGridPlace.top);
}

TEST_F(GridAutomationTest, ProvidersAskToBeCalledOnTheWindowsThroughCom) {
    Held<IRawElementProviderSimple> root(Root());
    Held<IRawElementProviderSimple> cell(Item(root.get(), 2, 1));
    for (IRawElementProviderSimple* element : {root.get(), cell.get()}) {
        ProviderOptions options{};
        ASSERT_HRESULT_SUCCEEDED(element->get_ProviderOptions(&options));
        // Compared as a whole, so an added option fails too. UseComThreading has UI Automation
        // route calls to the window's own thread; without it they would arrive on other threads,
        // where the next test shows them refused.
        EXPECT_EQ(options, ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    }
}

TEST_F(GridAutomationTest, ACallOnAnotherThreadIsRefusedAndLeavesTheTableAsItWas) {
    Held<IRawElementProviderSimple> root(Root());
    Compute();
    // Gives the grid the focus first, so that the check at the end can tell whether one of the
    // refused calls moved it.
    SetFocus(grid_->Handle());
    Held<IRawElementProviderSimple> cell(Item(root.get(), 4, 1));
    Held<IRawElementProviderFragment> fragment;
    cell->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&fragment));
    Held<IRawElementProviderFragmentRoot> fragmentRoot;
    root->QueryInterface(IID_IRawElementProviderFragmentRoot, reinterpret_cast<void**>(&fragmentRoot));
    Held<uia::ISelectionItemProvider> item(
        Pattern<uia::ISelectionItemProvider>(cell.get(), uia::kSelectionItemPattern));
    Held<uia::ISelectionProvider> selection(
        Pattern<uia::ISelectionProvider>(root.get(), uia::kSelectionPattern));
    ASSERT_NE(item.get(), nullptr);
    ASSERT_NE(selection.get(), nullptr);
    const CellAddress current = grid_->Model().Current();

    // The raw pointers, as UI Automation would call them without COM threading.
    std::vector<HRESULT> answers;
    // Turns false for good as soon as one refused call leaves something in its out parameter. The
    // answers are only collected on the other thread and compared after it has ended.
    bool cleared = true;
    OnAnotherThread([&] {
        VARIANT value;
        answers.push_back(root->GetPropertyValue(uia::kHasKeyboardFocusProperty, &value));
        cleared = cleared && value.vt == VT_EMPTY;
        answers.push_back(cell->GetPropertyValue(uia::kNameProperty, &value));
        cleared = cleared && value.vt == VT_EMPTY;
        IRawElementProviderFragment* found = nullptr;
        answers.push_back(fragmentRoot->GetFocus(&found));
        cleared = cleared && found == nullptr;
        // At 96 dpi this point is 40 right of and 40 below the grid's client origin (460, 210), in
        // row 1, column 0. It lies on a cell, so the refusal comes from the thread and not from
        // the place.
        answers.push_back(fragmentRoot->ElementProviderFromPoint(500, 250, &found));
        cleared = cleared && found == nullptr;
        answers.push_back(fragment->Navigate(NavigateDirection_NextSibling, &found));
        cleared = cleared && found == nullptr;
        // Starts with ones, as `isSelected` below starts with TRUE, so that the value checked must
        // have been written by the provider.
        UiaRect rect{1, 1, 1, 1};
        answers.push_back(fragment->get_BoundingRectangle(&rect));
        cleared = cleared && rect.width == 0;
        SAFEARRAY* selected = nullptr;
        answers.push_back(selection->GetSelection(&selected));
        cleared = cleared && selected == nullptr;
        BOOL isSelected = TRUE;
        answers.push_back(item->get_IsSelected(&isSelected));
        cleared = cleared && isSelected == FALSE;
        answers.push_back(item->Select());
        answers.push_back(item->AddToSelection());
        answers.push_back(item->RemoveFromSelection());
        answers.push_back(fragment->SetFocus());
        // A root that stays the focus's owner: the focus is this thread's to move, not the
        // caller's.
        Held<IRawElementProviderFragment> rootFragment;
        root->QueryInterface(IID_IRawElementProviderFragment, reinterpret_cast<void**>(&rootFragment));
        answers.push_back(rootFragment->SetFocus());
    });
    // Thirteen is the number of calls pushed above; a call added to the list has to be counted
    // here too.
    EXPECT_EQ(answers, std::vector<HRESULT>(13, RPC_E_WRONG_THREAD));
    EXPECT_TRUE(cleared);
    EXPECT_EQ(grid_->Model().Current().row, current.row);
    EXPECT_EQ(grid_->Model().Current().column, current.column);
    EXPECT_EQ(grid_->Model().Selection().last.row, current.row);
    EXPECT_EQ(GetFocus(), grid_->Handle());
}

TEST_F(GridAutomationTest, ACallMarshalledFromAnotherThreadIsAnsweredOnTheWindowsThread) {
    Held<IRawElementProviderSimple> root(Root());
    Compute();
    SetFocus(grid_->Handle());
    ASSERT_EQ(GetFocus(), grid_->Handle());
    Held<IRawElementProviderSimple> cell(Item(root.get(), 4, 1));
    Held<uia::ISelectionItemProvider> item(
        Pattern<uia::ISelectionItemProvider>(cell.get(), uia::kSelectionItemPattern));
    // With no buffer the call returns the size needed, which is 0 only if the variable is unset.
    // Setting it turns the skip into a real run, for systems where the proxies are expected and
    // their absence should fail the test.
    if (!ProxiesKnown() && GetEnvironmentVariableW(L"PYRAMIDE_NEEDS_PROXIES", nullptr, 0) == 0)
        GTEST_SKIP() << "this system has no proxies for the UI Automation provider interfaces";
    // One stream for each interface, because unmarshalling uses a stream up and releases it.
    IStream* rootStream = nullptr;
    IStream* itemStream = nullptr;
    ASSERT_HRESULT_SUCCEEDED(
        CoMarshalInterThreadInterfaceInStream(IID_IRawElementProviderSimple, root.get(), &rootStream));
    ASSERT_HRESULT_SUCCEEDED(
        CoMarshalInterThreadInterfaceInStream(uia::kIidSelectionItemProvider, item.get(), &itemStream));

    // The focus is the window thread's: only there does the grid have it.
    HRESULT unmarshalled = E_FAIL, focusRead = E_FAIL, selected = E_FAIL;
    VARIANT focus;
    // Gives the variant a defined type even if the thread returns early without asking for the
    // property.
    VariantInit(&focus);
    OnAnotherThread([&] {
        IRawElementProviderSimple* remoteRoot = nullptr;
        uia::ISelectionItemProvider* remoteItem = nullptr;
        unmarshalled = CoGetInterfaceAndReleaseStream(rootStream, IID_IRawElementProviderSimple,
                                                      reinterpret_cast<void**>(&remoteRoot));
        if (SUCCEEDED(unmarshalled))
            unmarshalled = CoGetInterfaceAndReleaseStream(itemStream, uia::kIidSelectionItemProvider,
                                                          reinterpret_cast<void**>(&remoteItem));
        if (FAILED(unmarshalled))
            return;
        // The call waits while the loop in `OnAnotherThread` dispatches it on the window's thread.
        // The value read is true only if it was answered there, since the keyboard focus is kept
        // for each thread separately.
        focusRead = remoteRoot->GetPropertyValue(uia::kHasKeyboardFocusProperty, &focus);
        selected = remoteItem->Select();
        // The proxies belong to this thread's apartment and have to be released before
        // `OnAnotherThread` closes it.
        remoteItem->Release();
        remoteRoot->Release();
    });
    ASSERT_HRESULT_SUCCEEDED(unmarshalled);
    EXPECT_HRESULT_SUCCEEDED(focusRead);
    EXPECT_EQ(focus.vt, VT_BOOL);
    EXPECT_EQ(focus.boolVal, VARIANT_TRUE);
    EXPECT_HRESULT_SUCCEEDED(selected);
    // The selection made through the proxy has reached the grid's model: the current cell moved
    // from row 1 to row 4.
    EXPECT_EQ(grid_->Model().Current().row, 4);
}

TEST_F(GridAutomationTest, OtherObjectRequestsAreLeftToTheSystem) {
    // MSAA's OBJID_CLIENT and others go on to DefWindowProc, which serves the standard object.
    EXPECT_FALSE(grid_->Automation().GetObject(0, static_cast<LPARAM>(OBJID_CLIENT)).has_value());
    // An empty result is how `GetObject` says that the request is not its own and should be passed
    // on.
    EXPECT_FALSE(grid_->Automation().GetObject(0, static_cast<LPARAM>(OBJID_WINDOW)).has_value());
    // Without UI Automation in the system, the root object request too.
    uia::Entries() = uia::EntryPoints{};
    // With the entry points emptied the grid has no function to hand its provider to, so even the
    // root request is passed on and the message below returns 0. `TearDown` puts the saved entries
    // back.
    EXPECT_FALSE(grid_->Automation().GetObject(0, static_cast<LPARAM>(uia::kRootObjectId)).has_value());
    EXPECT_EQ(SendMessageW(grid_->Handle(), WM_GETOBJECT, 0, static_cast<LPARAM>(uia::kRootObjectId)), 0);
}

} // namespace
} // namespace win32
