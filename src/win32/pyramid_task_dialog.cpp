// SPDX-License-Identifier: MIT
// The dialog's controls: each notification becomes a call of the model, and the controls then
// show what the model holds. The system's dialog loop (IsDialogMessage) gives Tab, the arrows,
// Enter for the default button «Berechnen» and Escape for «Schließen».
#include "win32/pyramid_task_dialog.h"

#include "calculation/format_settings.h"
#include "shell/task_dialog.h"
#include "win32/accessibility.h"
#include "win32/clipboard.h"
#include "win32/error_report.h"
#include "win32/field_edit.h"
#include "win32/gdi_handle.h"
#include "win32/high_contrast.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace win32 {
namespace {

using calculation::Quantity;

// Runs the modal task dialog around one TaskDialogModel. RunPyramidTaskDialog passes the dialog
// object through WM_INITDIALOG; Procedure keeps its address in the window and forwards messages to
// Handle. Build fills the controls once, a changed given quantity lays out the check boxes again,
// and ShowResults rebuilds the message, the list and its tooltips after a computation. The row and
// quantity indices are shared by the controls and the model, so the order in which items are added
// and ids are numbered must stay as it is.
constexpr std::array<int, 2> kLabelIds{IDC_TASK_LABEL1, IDC_TASK_LABEL2};
constexpr std::array<int, 2> kChoiceIds{IDC_TASK_CHOICE1, IDC_TASK_CHOICE2};
constexpr std::array<int, 2> kValueIds{IDC_TASK_VALUE1, IDC_TASK_VALUE2};

// Reads a control's text through a buffer with room for the terminator: "abc" needs 4 characters,
// and the call then returns 3. The text is cut to what was really copied, because the length asked
// for beforehand may be larger than that.
std::wstring TextOf(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

constexpr UINT_PTR kChoiceSubclassId = 1;

// A closed choice picks the next item that begins with the very character typed, so that "S"
// and "s" reach «S – Seitenfläche» and «s – Seitenkante», and "h" twice «hₐ»; the list's own
// search knows no case. Any other character is left to it.
LRESULT CALLBACK ChoiceSubclassProcedure(HWND combo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR) {
    // The subclass must be gone before the window is; the message then goes on to the default
    // procedure below.
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(combo, ChoiceSubclassProcedure, kChoiceSubclassId);
    // Control characters and the space stay with the system, and so does typing while the list is
    // open.
    if (message != WM_CHAR || wParam <= L' ' || SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0))
        return DefSubclassProc(combo, message, wParam, lParam);
    const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    const auto current = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    // The search starts after the current item, wraps around and ends at the current item itself:
    // with 5 items and item 3 current it visits 4, 0, 1, 2, 3. Without a selection CB_GETCURSEL
    // gives -1, which counts as 0, so item 0 comes last.
    for (int step = 1; step <= count; ++step) {
        const int index = (std::max(current, 0) + step) % count;
        const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        // An error is negative and an empty item has no first character to compare.
        if (length <= 0)
            continue;
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        if (text[0] != static_cast<wchar_t>(wParam))
            continue;
        // When the current item is the only match nothing changes, but the key is still used up,
        // so the list's own search cannot move on to the other case.
        if (index != current) {
            SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
            // CB_SETCURSEL sends no notification. Without this one the dialog would show the new
            // quantity while the model kept the old.
            SendMessageW(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo));
        }
        return 0;
    }
    return DefSubclassProc(combo, message, wParam, lParam);
}

// One object serves one run of the dialog. The window holds its bare address, so the object must
// outlive the window and stay where it is.
class PyramidTaskDialog {
public:
    explicit PyramidTaskDialog(shell::LengthUnit unit)
        : model_(unit), colours_(CurrentWindowColours()), fieldBrush_(CreateSolidBrush(colours_.field)) {}

    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_INITDIALOG)
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        auto* self = reinterpret_cast<PyramidTaskDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
        // Some messages arrive before WM_INITDIALOG has brought the address; they get the default
        // handling.
        if (self == nullptr)
            return FALSE;
        // A handler that fails counts as not having handled the message.
        return GuardedResult<INT_PTR>(FALSE, [&] { return self->Handle(dialog, message, wParam, lParam); });
    }

private:
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        case WM_INITDIALOG:
            // Item looks controls up through dialog_, so it must be set before Build.
            dialog_ = dialog;
            Build();
            // The focus starts on the first row's choice, set here.
            SetFocus(Item(kChoiceIds[0]));
            // FALSE keeps the focus just set; TRUE would let the system choose the first control.
            return FALSE;
        case WM_COMMAND:
            Command(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        case WM_NOTIFY:
            return Notify(*reinterpret_cast<const NMHDR*>(lParam));
        case WM_CTLCOLOREDIT:
            return FieldColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        case WM_SYSCOLORCHANGE:
            FollowSystemColours();
            return FALSE;
        case WM_SETTINGCHANGE:
            // Zero names no particular setting, so the colours are read again then too.
            if (wParam == SPI_SETHIGHCONTRAST || wParam == 0)
                FollowSystemColours();
            return FALSE;
        case WM_DESTROY:
            // A parent gets WM_DESTROY before its children are destroyed, so these handles are
            // still valid.
            for (HWND control : described_)
                ClearAccessibleTexts(control);
            return FALSE;
        default:
            return FALSE;
        }
    }

    HWND Item(int id) const { return GetDlgItem(dialog_, id); }

    // Names a control for screen readers and notes it for clearing on WM_DESTROY. Later changes of
    // a name call SetAccessibleText directly, so the control is not noted twice.
    void Describe(HWND control, const std::string& name, const std::string& description = {}) {
        SetAccessibleText(control, Widen(name), Widen(description));
        described_.push_back(control);
    }

    void Build() {
        SetWindowTextW(dialog_, Widen(shell::kTaskDialogTitle).c_str());
        for (std::size_t row = 0; row < 2; ++row) {
            SetWindowTextW(Item(kLabelIds[row]), Widen(shell::GivenRowLabel(row)).c_str());
            HWND choice = Item(kChoiceIds[row]);
            // Items are added in the order of QuantityAt, so an item's position is its quantity's
            // index. Command converts it back on that ground, which a sorted list would break.
            for (std::size_t i = 0; i < calculation::kQuantityCount; ++i)
                SendMessageW(choice, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(Widen(shell::ChoiceText(calculation::QuantityAt(i))).c_str()));
            // Setting the selection this way sends no CBN_SELCHANGE, so the model is not written
            // while it is being shown.
            SendMessageW(choice, CB_SETCURSEL, calculation::IndexOf(model_.Given(row)), 0);
            SetWindowSubclass(choice, ChoiceSubclassProcedure, kChoiceSubclassId, 0);
            Describe(choice, shell::GivenChoiceName(row));
            HWND value = Item(kValueIds[row]);
            MakeFieldEdit(value);
            Describe(value, shell::GivenValueName(model_.Given(row)));
        }
        SetWindowTextW(Item(IDC_TASK_UNIT_LABEL), Widen(shell::kUnitLabel).c_str());
        HWND unit = Item(IDC_TASK_UNIT);
        for (std::size_t i = 0; i < std::size(shell::kLengthUnits); ++i) {
            SendMessageW(unit, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(Widen(shell::UnitChoiceText(shell::kLengthUnits[i])).c_str()));
            if (shell::kLengthUnits[i] == model_.Unit())
                SendMessageW(unit, CB_SETCURSEL, i, 0);
        }
        Describe(unit, std::string(shell::kUnitName));
        SetWindowTextW(Item(IDC_TASK_SOUGHT_GROUP), Widen(shell::kSoughtLabel).c_str());
        for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
            const Quantity q = calculation::QuantityAt(i);
            // The check boxes have consecutive ids in quantity order; Command gets the quantity
            // back by subtracting the first id.
            HWND box = Item(IDC_TASK_SOUGHT_FIRST + static_cast<int>(i));
            SetWindowTextW(box, Widen(shell::SoughtText(q)).c_str());
            SendMessageW(box, BM_SETCHECK, model_.IsSought(q) ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        SetWindowTextW(Item(IDC_TASK_COMPUTE), Widen(shell::kComputeButton).c_str());
        SetWindowTextW(Item(IDC_TASK_COPY), Widen(shell::kCopyButton).c_str());
        SetWindowTextW(Item(IDCANCEL), Widen(shell::kCloseButton).c_str());
        SendMessageW(dialog_, DM_SETDEFID, IDC_TASK_COMPUTE, 0);
        Describe(Item(IDC_TASK_MESSAGE), std::string(shell::kMessageName));

        HWND results = Item(IDC_TASK_RESULTS);
        ListView_SetExtendedListViewStyle(results, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        SetWindowTextW(results, Widen(shell::kResultsName).c_str());
        Describe(results, std::string(shell::kResultsName));
        const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog_, GWLP_HINSTANCE));
        // The tooltip window is owned by the dialog and is destroyed with it. TTS_NOPREFIX keeps
        // an ampersand in the text as it is.
        toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_, nullptr,
                                   instance, nullptr);
        // A width makes the tooltip keep the line breaks of the steps.
        if (toolTip_ != nullptr)
            SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 800);
        PlaceSoughtBoxes();
        // Called before anything is computed as well, so that the columns, the message and the
        // copy button start in step with the model.
        ShowResults();
    }

    // The check boxes of the quantities not given, two to a line in the results' order.
    void PlaceSoughtBoxes() {
        // The group box lies under its check boxes: a dialog's first control is on top, and
        // siblings that overlap paint over each other.
        HWND group = Item(IDC_TASK_SOUGHT_GROUP);
        SetWindowPos(group, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Counts only the boxes that are offered, so the hidden ones leave no gaps.
        int place = 0;
        for (std::size_t i = 0; i < calculation::kQuantityCount; ++i) {
            const Quantity q = calculation::QuantityAt(i);
            HWND box = Item(IDC_TASK_SOUGHT_FIRST + static_cast<int>(i));
            const bool offered = q != model_.Given(0) && q != model_.Given(1);
            if (offered) {
                // In dialog units, which MapDialogRect turns into pixels for the dialog's font.
                // Place 3 is the right column of the second line: left 14 + 154 = 168, top 74 + 12
                // = 86.
                RECT cell{14 + 154 * (place % 2), 74 + 12 * (place / 2), 0, 10};
                MapDialogRect(dialog_, &cell);
                SetWindowPos(box, nullptr, cell.left, cell.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                ++place;
            }
            ShowWindow(box, offered ? SW_SHOWNA : SW_HIDE);
        }
        // The whole group area is painted again with its children, since boxes that moved or were
        // hidden would otherwise leave traces. The rectangle comes in screen pixels and must be
        // mapped to the dialog first.
        RECT area{};
        GetWindowRect(group, &area);
        MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&area), 2);
        RedrawWindow(dialog_, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // Turns a control's notification into a change of the model or an action. The branches for
    // choices, fields and check boxes come before the test for BN_CLICKED, because they go by
    // codes of their own.
    void Command(int id, int code) {
        for (std::size_t row = 0; row < 2; ++row) {
            if (id == kChoiceIds[row] && code == CBN_SELCHANGE) {
                const auto index = SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
                // CB_ERR, which is negative, means that no item is selected.
                if (index < 0)
                    return;
                const Quantity q = calculation::QuantityAt(static_cast<std::size_t>(index));
                // The model must change first, because PlaceSoughtBoxes asks it which quantities
                // are given.
                model_.SetGiven(row, q);
                // The field's accessible name contains the quantity, so it has to follow the
                // choice.
                SetAccessibleText(Item(kValueIds[row]), Widen(shell::GivenValueName(q)), L"");
                PlaceSoughtBoxes();
                return;
            }
            if (id == kValueIds[row] && code == EN_CHANGE) {
                model_.SetText(row, Narrow(TextOf(Item(id))));
                return;
            }
        }
        if (id == IDC_TASK_UNIT && code == CBN_SELCHANGE) {
            const auto index = SendMessageW(Item(id), CB_GETCURSEL, 0, 0);
            // The sign is tested before the cast, which would turn -1 into a huge index.
            if (index >= 0 && static_cast<std::size_t>(index) < std::size(shell::kLengthUnits))
                model_.SetUnit(shell::kLengthUnits[index]);
            return;
        }
        if (id >= IDC_TASK_SOUGHT_FIRST && id < IDC_TASK_SOUGHT_FIRST + static_cast<int>(calculation::kQuantityCount)) {
            if (code == BN_CLICKED)
                model_.SetSought(calculation::QuantityAt(static_cast<std::size_t>(id - IDC_TASK_SOUGHT_FIRST)),
                                 IsDlgButtonChecked(dialog_, id) == BST_CHECKED);
            return;
        }
        // BN_CLICKED is 0, the code with which Enter and Escape arrive from the dialog loop too.
        if (code != BN_CLICKED)
            return;
        switch (id) {
        case IDOK: // Enter where no default button is asked for
        case IDC_TASK_COMPUTE:
            Compute();
            break;
        case IDC_TASK_COPY:
            if (model_.HasResult())
                PutTextOnClipboard(dialog_, Widen(model_.CopyText()));
            break;
        case IDCANCEL:
            // The dialog is only marked as ended here; the system destroys it after the procedure
            // has returned.
            EndDialog(dialog_, IDCANCEL);
            break;
        default:
            break;
        }
    }

    void Compute() {
        model_.Compute(calculation::DefaultFormatSettings);
        ShowResults();
    }

    // Shows the model's message and results. The order matters: old rows go first, columns are
    // fitted to the new headers, rows are filled in, widths are set from their contents, and the
    // tooltips come last, as they lie over the finished rows.
    void ShowResults() {
        HWND message = Item(IDC_TASK_MESSAGE);
        const std::wstring said = Widen(model_.Message());
        // An unchanged message is left alone, so it is neither written nor announced a second
        // time.
        if (said != TextOf(message)) {
            SetWindowTextW(message, said.c_str());
            SetAccessibleText(message, Widen(shell::kMessageName), said);
            // Screen readers speak an alert as it comes.
            if (!said.empty())
                NotifyWinEvent(EVENT_SYSTEM_ALERT, message, OBJID_CLIENT, CHILDID_SELF);
        }
        EnableWindow(Item(IDC_TASK_COPY), model_.HasResult());

        HWND results = Item(IDC_TASK_RESULTS);
        // Drawing is off while the list is rebuilt, which avoids flicker; it must be turned on
        // again below.
        SendMessageW(results, WM_SETREDRAW, FALSE, 0);
        ListView_DeleteAllItems(results);
        const std::vector<std::string> headers = model_.ColumnHeaders();
        // Column 0 holds the items themselves: only the columns after it come and go.
        while (columnCount_ > headers.size())
            ListView_DeleteColumn(results, static_cast<int>(--columnCount_));
        RECT client{};
        GetClientRect(results, &client);
        // Room for the vertical scroll bar is kept free, so its appearing does not make the
        // columns too wide.
        const int width = client.right - client.left - GetSystemMetrics(SM_CXVSCROLL);
        const int headerWidth = width * 2 / 5;
        // Relies on at least one value column after the header column. With a width of 500 and 3
        // headers the names get 200 and each value column 150.
        const int valueWidth = (width - headerWidth) / static_cast<int>(headers.size() - 1);
        for (std::size_t column = 0; column < headers.size(); ++column) {
            std::wstring text = Widen(headers[column]);
            LVCOLUMNW entry{};
            entry.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            entry.fmt = column == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
            entry.cx = column == 0 ? headerWidth : valueWidth;
            entry.pszText = text.data();
            // Existing columns are changed in place and missing ones are added: with 2 columns
            // shown and 4 headers, columns 0 and 1 are set, 2 and 3 inserted.
            if (column < columnCount_) {
                ListView_SetColumn(results, static_cast<int>(column), &entry);
            } else {
                ListView_InsertColumn(results, static_cast<int>(column), &entry);
                ++columnCount_;
            }
        }
        const std::size_t rows = model_.ResultRows().size();
        for (std::size_t row = 0; row < rows; ++row) {
            std::wstring header = Widen(model_.RowHeader(row));
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = static_cast<int>(row);
            item.pszText = header.data();
            // Inserting the item also fills column 0; the other cells can only be set once the
            // item exists.
            ListView_InsertItem(results, &item);
            for (std::size_t column = 1; column < headers.size(); ++column) {
                // The model counts value columns from 0, so the list's column 1 shows its cell 0.
                std::wstring cell = Widen(model_.Cell(row, column - 1));
                ListView_SetItemText(results, static_cast<int>(row), static_cast<int>(column), cell.data());
            }
        }
        // The names as wide as they need, the values sharing what is left.
        if (rows > 0) {
            // Fits the column to the wider of its header and its contents, which is why the rows
            // must be in place.
            ListView_SetColumnWidth(results, 0, LVSCW_AUTOSIZE_USEHEADER);
            // Long names may take at most seven tenths: of 500 pixels 350, which leaves 150 for
            // the values.
            const int namesWidth = std::min(ListView_GetColumnWidth(results, 0), width * 7 / 10);
            ListView_SetColumnWidth(results, 0, namesWidth);
            for (std::size_t column = 1; column < headers.size(); ++column)
                ListView_SetColumnWidth(results, static_cast<int>(column),
                                        (width - namesWidth) / static_cast<int>(headers.size() - 1));
            // The first row gets the focus mark without being selected, so the arrow keys have a
            // place to start.
            ListView_SetItemState(results, 0, LVIS_FOCUSED, LVIS_FOCUSED);
        }
        SendMessageW(results, WM_SETREDRAW, TRUE, 0);
        // Turning drawing on does not repaint what changed in the meantime.
        InvalidateRect(results, nullptr, TRUE);
        UpdateToolTips();
    }

    // One tool per row, over the row's rectangle, with the row's steps.
    void UpdateToolTips() {
        // Without a tooltip window the dialog works on, only without the steps.
        if (toolTip_ == nullptr)
            return;
        HWND results = Item(IDC_TASK_RESULTS);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = results;
        // A tool is found by its window and id, so the old tools are removed by the old count
        // before toolCount_ takes the new one.
        for (std::size_t row = 0; row < toolCount_; ++row) {
            tool.uId = row + 1;
            SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
        toolCount_ = model_.ResultRows().size();
        for (std::size_t row = 0; row < toolCount_; ++row) {
            std::wstring text = WidenLines(model_.ToolTip(row));
            // The tooltip watches the list's mouse messages itself, so none need to be relayed to
            // it.
            tool.uFlags = TTF_SUBCLASS;
            tool.uId = row + 1;
            // The rectangle is fixed in the list's client area and does not move with the row,
            // hence the renewal after scrolling.
            ListView_GetItemRect(results, static_cast<int>(row), &tool.rect, LVIR_BOUNDS);
            tool.lpszText = text.data();
            SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }

    INT_PTR Notify(const NMHDR& header) {
        if (header.idFrom != IDC_TASK_RESULTS)
            return FALSE;
        if (header.code == LVN_KEYDOWN) {
            const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
            // A negative key state means that the key is held. Alt must be up, because AltGr
            // arrives as Ctrl and Alt together.
            if (key.wVKey == 'C' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0)
                CopySelectedRows();
        } else if (header.code == LVN_ENDSCROLL) {
            UpdateToolTips();
        }
        return FALSE;
    }

    // The selected rows' values, as the model copies a range; the rows' headers stay out as
    // the main table's labels do.
    void CopySelectedRows() {
        HWND results = Item(IDC_TASK_RESULTS);
        // Starting at -1 includes row 0 in the search.
        const int first = ListView_GetNextItem(results, -1, LVNI_SELECTED);
        if (first < 0)
            return;
        int last = first;
        // Each search starts after the row found before, so the rows come in rising order and the
        // last one found ends the range.
        for (int next = first; (next = ListView_GetNextItem(results, next, LVNI_SELECTED)) >= 0;)
            last = next;
        const std::size_t columns = model_.ColumnHeaders().size();
        // Column 0 is the row header, so the range starts at 1: with 3 headers it runs from column
        // 1 to column 2.
        PutTextOnClipboard(dialog_, Widen(model_.CopyCells(static_cast<std::size_t>(first),
                                                           static_cast<std::size_t>(last), 1, columns - 1)));
    }

    INT_PTR FieldColours(HDC dc, HWND control) {
        // Other edit controls, such as a read-only one, keep the system's colours.
        if (control != Item(kValueIds[0]) && control != Item(kValueIds[1]))
            return FALSE;
        SetTextColor(dc, colours_.fieldText);
        SetBkColor(dc, colours_.field);
        // The system paints with this brush after the call has returned, so it is kept as a member
        // and not made here.
        return reinterpret_cast<INT_PTR>(fieldBrush_.get());
    }

    void FollowSystemColours() {
        colours_ = CurrentWindowColours();
        // The brush holds the old colour and has to be made anew along with colours_.
        fieldBrush_.reset(CreateSolidBrush(colours_.field));
        // The list view takes the new system colours only when told.
        SendMessageW(Item(IDC_TASK_RESULTS), WM_SYSCOLORCHANGE, 0, 0);
        RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }

    shell::TaskDialogModel model_;
    // Must stay before fieldBrush_: members are initialised in the order of their declaration, and
    // the brush is made from these colours.
    WindowColours colours_;
    BrushHandle fieldBrush_;
    HWND dialog_ = nullptr;
    HWND toolTip_ = nullptr;
    // How many tools the tooltip and columns the list hold at present, which can differ from the
    // model until the next display.
    std::size_t toolCount_ = 0;
    std::size_t columnCount_ = 0;
    std::vector<HWND> described_;
};

} // namespace

void RunPyramidTaskDialog(HWND owner, shell::LengthUnit unit) {
    PyramidTaskDialog dialog(unit);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    // The call returns only once the dialog has ended, so the local object lives through all its
    // messages. The dialog's template is looked up in the owner's module.
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_TASK_DIALOG), owner, &PyramidTaskDialog::Procedure,
                    reinterpret_cast<LPARAM>(&dialog));
}

} // namespace win32
