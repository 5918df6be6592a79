// SPDX-License-Identifier: MIT
// The result grid window.
#include "win32/high_contrast.h"
#include "win32/result_grid.h"

#include "shell/worked_command.h"
#include "win32/clipboard.h"
#include "win32/gdi_handle.h"
#include "win32/key_chord.h"
#include "win32/pyramid_task_dialog.h"
#include "win32/table_menu.h"
#include "win32/wide_text.h"
#include "win32/window_procedure.h"

#include <commctrl.h>
#include <imm.h>
#include <windowsx.h>

#include <stdexcept>
#include <string>

namespace win32 {
namespace {

using calculation::CellAddress;
using calculation::kTableColumns;
using calculation::kTableRows;

// Draws the result table as a child window and turns input into calls on the shared model. Texts,
// tooltips and cell sizes live in table_, the current cell and the selected range in model_;
// drawing, hit testing and tooltips all derive their geometry from table_. Messages enter through
// HandleMessage, which passes keys, wheel and mouse to model_ and then calls CurrentMoved to
// repaint and inform automation_. Writers change the table through the CellWriter methods, which
// store the value first and refresh the window or the tooltips afterwards. RegisterWindowClass has
// to run before a grid is constructed.
constexpr wchar_t kClassName[] = L"PyramideResultGrid";
constexpr int kTextMargin = 3;

bool IsHeading(CellAddress cell) {
    return !shell::ResultGridModel::IsOrdinaryCell(cell);
}

// Numbers the cells row by row from 1, so each cell has its own tooltip id: row 0, column 0 gives
// 1, and row 1, column 0 gives kTableColumns + 1.
int ToolId(CellAddress cell) {
    return cell.row * kTableColumns + cell.column + 1;
}

} // namespace

void ResultGrid::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcedureOf<ResultGrid>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // A class that is already registered counts as success, so a repeated call is harmless.
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("the result grid's window class cannot be registered");
}

ResultGrid::ResultGrid(HWND parent, int id, RECT place) {
    // The class is looked up under the parent's instance, so it has to be registered for that one.
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // A single sunken 2-pixel border, no scroll bars.
    // The window text names the table for screen readers that know no annotations.
    CreateWindowExW(WS_EX_CLIENTEDGE, kClassName, L"Ergebnistabelle", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
    // window_ is set by AttachWindow while the window is being created, with `this` handed over as
    // the creation parameter; the return value of CreateWindowExW is not needed.
    if (window_ == nullptr)
        throw std::runtime_error("the result grid cannot be created");
    // The table takes no text: an input method would turn its keys into VK_PROCESSKEY.
    ImmAssociateContextEx(window_, nullptr, 0);
    // A missing tooltip window is tolerated: UpdateToolTips then returns at once and the grid
    // works without tips. TTS_NOPREFIX keeps an ampersand in a tip as it is.
    toolTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                               instance, nullptr);
    // A width makes the tooltip keep the line breaks of a step with two lines.
    if (toolTip_ != nullptr)
        SendMessageW(toolTip_, TTM_SETMAXTIPWIDTH, 0, 800);
}

// DestroyWindow sends WM_DESTROY before it returns, while the members still exist, so automation_
// can be disconnected in HandleMessage.
ResultGrid::~ResultGrid() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void ResultGrid::SetCell(CellAddress cell, std::string_view text) {
    // A copy, because the next line overwrites the stored text and automation_ is told both the
    // old and the new one.
    const std::string before = table_.Cell(cell);
    table_.SetCell(cell, text);
    automation_.TextChanged(cell, before, text);
    InvalidateRect(window_, nullptr, FALSE);
}

void ResultGrid::SetCellToolTip(CellAddress cell, std::string_view text) {
    table_.SetCellToolTip(cell, text);
    UpdateToolTips();
}

void ResultGrid::SetColumnWidth(int column, int width) {
    table_.SetColumnWidth(column, width);
    InvalidateRect(window_, nullptr, FALSE);
    // A new width moves the cells to the right of the column too, so the tooltip rectangles are
    // registered afresh.
    UpdateToolTips();
}

void ResultGrid::SetRowHeight(int row, int height) {
    table_.SetRowHeight(row, height);
    InvalidateRect(window_, nullptr, FALSE);
    UpdateToolTips();
}

// A case that returns has dealt with the message; one that breaks leaves it to DefWindowProcW as
// well.
LRESULT ResultGrid::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Claims the background as erased, since Paint fills the whole client area itself; erasing
        // first would only flicker.
        return 1;
    case WM_SETFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        automation_.FocusTaken();
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETOBJECT:
        if (const auto answer = automation_.GetObject(wParam, lParam))
            return *answer;
        break;
    case WM_DESTROY:
        automation_.Disconnect();
        break;
    case WM_GETDLGCODE:
        // Asks a dialog's keyboard handling for arrows and characters only; Tab is not claimed and
        // still moves the focus on.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (KeyDown(wParam))
            return 0;
        break;
    case WM_CHAR:
        // Typing changes nothing.
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        MouseDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, wParam);
        return 0;
    case WM_MOUSEMOVE:
        // The mouse is captured only after a press that model_ accepted as the start of a drag, so
        // plain hovering changes nothing.
        if (GetCapture() == window_)
            MouseMove(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window_)
            ReleaseCapture();
        return 0;
    case WM_CONTEXTMENU:
        OpenMenu(lParam);
        return 0;
    case WM_CAPTURECHANGED:
        // The drag ends here, not at WM_LBUTTONUP: ReleaseCapture sends this message, and it also
        // comes when another window takes the capture away.
        model_.Release();
        return 0;
    case WM_MOUSEWHEEL:
        model_.Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
        CurrentMoved();
        return 0;
    case WM_SETFONT:
        // The font stays the sender's; the grid only keeps the handle and does not delete it.
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0)
            InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// Sums the sizes of the columns and rows before the cell, which has to lie inside the table. With
// column widths 50 and 70, column 1 spans 50 to 120, the right edge excluded.
RECT ResultGrid::CellRect(CellAddress cell) const {
    RECT rect{0, 0, 0, 0};
    for (int column = 0; column < cell.column; ++column)
        rect.left += table_.ColumnWidth(column);
    for (int row = 0; row < cell.row; ++row)
        rect.top += table_.RowHeight(row);
    rect.right = rect.left + table_.ColumnWidth(cell.column);
    rect.bottom = rect.top + table_.RowHeight(cell.row);
    return rect;
}

CellAddress ResultGrid::CellAt(POINT point) const {
    // Before the first column or row: -1; beyond the last: the count of columns or rows.
    CellAddress cell{point.x < 0 ? -1 : kTableColumns, point.y < 0 ? -1 : kTableRows};
    int left = 0;
    // Takes the first column whose right edge lies beyond the point: with widths 50 and 70, x = 49
    // is column 0 and x = 50 is column 1. A negative x has to skip the loop, or it would pass as
    // column 0.
    for (int column = 0; column < kTableColumns && point.x >= 0; ++column) {
        left += table_.ColumnWidth(column);
        if (point.x < left) {
            cell.column = column;
            break;
        }
    }
    int top = 0;
    for (int row = 0; row < kTableRows && point.y >= 0; ++row) {
        top += table_.RowHeight(row);
        if (point.y < top) {
            cell.row = row;
            break;
        }
    }
    return cell;
}

void ResultGrid::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    RECT client;
    GetClientRect(window_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    {
        // The DC gets its own font back before EndPaint releases it.
        const Selected font(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        for (int row = 0; row < kTableRows; ++row)
            for (int column = 0; column < kTableColumns; ++column)
                PaintCell(dc, CellAddress{column, row});
    }
    EndPaint(window_, &paint);
}

void ResultGrid::PaintCell(HDC dc, CellAddress cell) {
    RECT rect = CellRect(cell);
    const bool current = cell.column == model_.Current().column && cell.row == model_.Current().row;
    // The current cell keeps the plain window colours even inside a selected range, which sets it
    // apart from the rest.
    const bool highlighted = !current && model_.IsSelected(cell);
    const WindowColours colours = CurrentWindowColours();
    if (IsHeading(cell)) {
        FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        RECT edge = rect;
        DrawEdge(dc, &edge, BDR_RAISEDINNER, BF_RECT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    } else {
        FillRect(dc, &rect, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        // The pen is declared before its selection, so it is deselected before it is deleted.
        const PenHandle line(CreatePen(PS_SOLID, 1, colours.cellLine));
        const Selected pen(dc, line.get());
        MoveToEx(dc, rect.right - 1, rect.top, nullptr);
        LineTo(dc, rect.right - 1, rect.bottom - 1);
        // LineTo leaves out its end point, so the line aims one pixel past the left edge. A cell
        // from 0 to 50 gets its bottom line from 49 down to 0.
        LineTo(dc, rect.left - 1, rect.bottom - 1);
        SetTextColor(dc, GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    }
    const std::wstring text = Widen(table_.Cell(cell));
    RECT room{rect.left + kTextMargin, rect.top, rect.right - kTextMargin, rect.bottom};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (current && GetFocus() == window_) {
        // Off the silver lines at the right and bottom.
        const PenHandle dotted(CreatePen(PS_DOT, 1, colours.focus));
        const Selected pen(dc, dotted.get());
        // Without the empty brush, Rectangle would fill the cell and cover the text just drawn.
        const Selected brush(dc, GetStockObject(NULL_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        // Rectangle excludes its right and bottom edge: for a cell ending at 50 the frame runs at
        // 48, beside the cell line at 49.
        Rectangle(dc, rect.left, rect.top, rect.right - 1, rect.bottom - 1);
    }
}

// Tests the copy key before the model sees the chord. False means that neither wanted the key, and
// it goes on to DefWindowProcW.
bool ResultGrid::KeyDown(WPARAM key) {
    const shell::KeyChord chord = ChordOf(key);
    if (shell::ResultGridModel::IsCopyKey(chord)) {
        CopyToClipboard();
        return true;
    }
    if (!model_.KeyPressed(chord))
        return false;
    CurrentMoved();
    return true;
}

void ResultGrid::MouseDown(POINT point, WPARAM keys) {
    SetFocus(window_);
    // With the capture, moves outside the window still arrive, and CellAt reports them as -1 or
    // the count for DragTo to handle.
    if (model_.Press(CellAt(point), (keys & MK_SHIFT) != 0))
        SetCapture(window_);
    CurrentMoved();
}

// Presses and releases in one go, without taking focus or capture.
void ResultGrid::Click(CellAddress cell, bool extend) {
    model_.Press(cell, extend);
    model_.Release();
    CurrentMoved();
}

void ResultGrid::MouseMove(POINT point) {
    model_.DragTo(CellAt(point));
    CurrentMoved();
}

void ResultGrid::CopyToClipboard() const {
    PutTextOnClipboard(window_, Widen(model_.CopyText(table_)));
}

// Runs after each model call made for input, whether or not anything moved.
void ResultGrid::CurrentMoved() {
    InvalidateRect(window_, nullptr, FALSE);
    automation_.SelectionMayHaveMoved();
}

void ResultGrid::UpdateToolTips() {
    if (toolTip_ == nullptr)
        return;
    for (int row = 0; row < kTableRows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            const CellAddress cell{column, row};
            TOOLINFOW tool{};
            tool.cbSize = sizeof tool;
            tool.uFlags = TTF_SUBCLASS;
            tool.hwnd = window_;
            tool.uId = static_cast<UINT_PTR>(ToolId(cell));
            // A tool is known by its window and id, so the old one is removed before a new
            // rectangle or text is added. Deleting one that was not registered does nothing, and a
            // cell without text ends up with no tool.
            SendMessageW(toolTip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
            std::wstring text = WidenLines(table_.CellToolTip(cell));
            if (text.empty())
                continue;
            tool.rect = CellRect(cell);
            tool.lpszText = text.data();
            SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}

void ResultGrid::OpenMenu(LPARAM screenPoint) {
    // From the keyboard (Menu key, Shift+F10) the point is (-1, -1): the menu opens at the
    // current cell. Neither way moves the current cell or the range.
    POINT point{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    if (point.x == -1 && point.y == -1) {
        const RECT cell = CellRect(model_.Current());
        point = POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        // CellRect answers in client pixels, while the menu is placed in screen coordinates.
        ClientToScreen(window_, &point);
    }
    const TaskMenuChoice choice = ShowTableMenu(window_, point, {table_, model_, worked_}, unit_);
    if (choice.unit)
        SetUnit(*choice.unit);
    // The top-level window is the owner, as a modal dialog has to disable that one and not just
    // the grid.
    if (choice.openTaskDialog)
        RunPyramidTaskDialog(GetAncestor(window_, GA_ROOT), unit_);
}

void ResultGrid::SetUnit(shell::LengthUnit unit) {
    // Kept even without a worked solution, since the menu's mark and the task dialog use it too.
    unit_ = unit;
    // The grid passes itself as the writer, so rewritten tooltips come back through
    // SetCellToolTip.
    if (worked_)
        worked_ = shell::RewriteInUnit(*worked_, unit, *this);
}

} // namespace win32
