// SPDX-License-Identifier: MIT
// The main window.
#include "win32/tfpyramide.h"

#include "calculation/format_settings.h"
#include "shell/accessible_texts.h"
#include "shell/worked_command.h"
#include "win32/accessibility.h"
#include "win32/close_button.h"
#include "win32/field_edit.h"
#include "win32/fonts.h"
#include "win32/resource_ids.h"
#include "win32/wide_text.h"
#include "win32/window_layout.h"
#include "win32/window_procedure.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace win32 {

// Builds the main window and its controls, and answers the messages sent to it.
// RegisterWindowClass has to run before the constructor, whose CreateWindowExW call hands `this`
// to the window procedure; from then on messages arrive in HandleMessage, which passes them to the
// painting, colour, focus and command methods. A click on the compute button takes both field
// texts through RunWorkedCommand and leaves the returned solution in the grid. Closing asks
// mayClose_, and destroying a fully built window calls onDestroyed_. The colours and the field
// brush are shared by the colour handlers and replaced together when the system's settings change.
Tfpyramide* fpyramide = nullptr;

namespace {

constexpr wchar_t kClassName[] = L"Tfpyramide";
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kWindowExStyle = 0;

// Turns position and size into edges: kLabel1 {30, 23, 516, 24} becomes {30, 23, 546, 47}.
// CreateControl subtracts them again for the width and height.
RECT ToRect(const Place& place) {
    return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

// The frame added around the stored client area.
RECT FrameAround(POINT origin, SIZE size) {
    RECT frame{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    // Grows the rectangle outwards, so the client area and not the frame lands on the stored
    // origin. FALSE stands for no menu bar, and the styles must be those CreateWindowExW gets, or
    // the client size comes out wrong.
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, kWindowExStyle);
    return frame;
}

// The reported length leaves out the terminator, hence one more unit for the buffer.
// GetWindowTextW returns what it really copied, again without the terminator, and the second
// resize trims to that; an empty control gives an empty string.
std::string WindowText(HWND control) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

} // namespace

void Tfpyramide::RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // This procedure takes its object from the creation parameter, so a window of this class must
    // be created with a Tfpyramide pointer as the last argument.
    windowClass.lpfnWndProc = WindowProcedureOf<Tfpyramide>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    // Loaded at the system's small-icon size, so that an image made for that size can be picked
    // instead of a scaled large one.
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                        GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background may be a system colour index plus one in place of a real brush; it then
    // follows colour changes and needs no release.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    if (RegisterClassExW(&windowClass) == 0)
        throw std::runtime_error("the main window's class cannot be registered");
    // CreateControls makes a ResultGrid, so the grid's class is registered along with the
    // window's, before any construction.
    ResultGrid::RegisterWindowClass(instance);
}

// Members are initialised in the header's order, which must keep colours_ ahead of fieldBrush_,
// since the brush is made from colours_.field.
Tfpyramide::Tfpyramide(HINSTANCE instance, HWND owner, bool (*mayClose)(), void (*onDestroyed)())
    : mayClose_(mayClose), onDestroyed_(onDestroyed), messageFont_(CreateMessageFont()),
      headlineFont_(CreateHeadlineFont()), colours_(CurrentWindowColours()),
      fieldBrush_(CreateSolidBrush(colours_.field)),
      drawing_(static_cast<HBITMAP>(
          LoadImageW(instance, MAKEINTRESOURCEW(IDB_PYRAMID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))),
      doorGlyph_(
          static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_DOOR), IMAGE_ICON, 16, 16, 0))) {
    fpyramide = this;
    // Checked before a window exists, so this path has none to destroy.
    if (!drawing_ || !doorGlyph_)
        throw std::runtime_error("the window's pictures are missing from the program's resources");
    const RECT frame = FrameAround(kClientOrigin, kClientSize);
    // The returned handle is not needed: WM_NCCREATE arrives during this call and stores it
    // through AttachWindow. Other creation messages reach HandleMessage while the control handles
    // are still null. Without WS_VISIBLE in the style the window stays hidden.
    CreateWindowExW(kWindowExStyle, kClassName, L"Pyramidenberechnung", kWindowStyle, frame.left, frame.top,
                    frame.right - frame.left, frame.bottom - frame.top, owner, nullptr, instance, this);
    if (window_ == nullptr)
        throw std::runtime_error("the main window cannot be created");
    try {
        CreateControls(instance);
    } catch (...) {
        // The window must not outlive the object its procedure calls.
        DestroyWindow(window_);
        throw;
    }
    // A failing set-up is reported, and the window is still built.
    Guarded([this] { FormCreate(); });
    // Set even when FormCreate failed. From here on WM_DESTROY counts as the end of the window's
    // life and calls onDestroyed_.
    built_ = true;
}

// A window the user has already closed is skipped, because WM_NCDESTROY reset window_ to null.
// Destroying it here still runs the WM_DESTROY branch, onDestroyed_ included.
Tfpyramide::~Tfpyramide() {
    // The window first: its procedure and its controls use the members until they are gone.
    if (window_ != nullptr)
        DestroyWindow(window_);
    // Compared first, so that a pointer since set to another object is left alone.
    if (fpyramide == this)
        fpyramide = nullptr;
}

void Tfpyramide::FormCreate() {
    // Dereferences the grid, so CreateControls must have run.
    calculation::SetUpResultTable(*t_ausgabe);
}

void Tfpyramide::b_berechnenClick() {
    // Edge first, then height: both are plain strings, so swapping them would compile unnoticed.
    // An exception leaves SetWorkedSolution uncalled and ends in the Guarded call of Command.
    t_ausgabe->SetWorkedSolution(shell::RunWorkedCommand(WindowText(e_kante), WindowText(e_hoehe), *t_ausgabe,
                                                         calculation::DefaultFormatSettings, t_ausgabe->Unit()));
}

HWND Tfpyramide::CreateControl(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle, int id,
                               RECT place) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    // For a child window the menu parameter carries the control's id, which comes back in the low
    // word of WM_COMMAND's wParam.
    HWND control = CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                                   place.right - place.left, place.bottom - place.top, window_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // Thrown out of CreateControls into the constructor, which destroys the window and with it the
    // controls made so far.
    if (control == nullptr)
        throw std::runtime_error("a control of the main window cannot be created");
    // The control only borrows the font, so messageFont_ must live as long as the control does;
    // the destructor therefore destroys the window before the members go.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(messageFont_.get()), FALSE);
    return control;
}

void Tfpyramide::CreateControls(HINSTANCE) {
    // In the layout's order of creation, which is also the order of drawing.
    Label1 = CreateControl(L"STATIC", L"Berechnung einer geraden und quadratischen Pyramide",
                           SS_LEFT | SS_NOPREFIX, WS_EX_TRANSPARENT, kIdLabel1, ToRect(kLabel1));
    SendMessageW(Label1, WM_SETFONT, reinterpret_cast<WPARAM>(headlineFont_.get()), FALSE);
    SizeHeadlineToText();
    // ES_AUTOHSCROLL lets a number longer than the narrow field be typed; without it input stops
    // at the field's edge.
    constexpr DWORD kFieldStyle = WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
    e_hoehe = CreateControl(L"EDIT", L"0", kFieldStyle, WS_EX_CLIENTEDGE, kIdEHoehe, ToRect(kEHoehe));
    e_kante = CreateControl(L"EDIT", L"0", kFieldStyle, WS_EX_CLIENTEDGE, kIdEKante, ToRect(kEKante));
    MakeFieldEdit(e_hoehe);
    MakeFieldEdit(e_kante);
    b_berechnen = CreateControl(L"BUTTON", L"Berechnen", WS_TABSTOP | BS_PUSHBUTTON, 0, kIdBBerechnen,
                                ToRect(kBBerechnen));
    BitBtn1 = CreateControl(L"BUTTON", L"&Close", WS_TABSTOP | BS_PUSHBUTTON, 0, kIdBitBtn1, ToRect(kBitBtn1));
    // The buttons take no text: an input method would turn C and Enter into VK_PROCESSKEY.
    for (HWND button : {b_berechnen, BitBtn1})
        ImmAssociateContextEx(button, nullptr, 0);
    t_ausgabe = std::make_unique<ResultGrid>(window_, kIdTAusgabe, ToRect(kTAusgabe));
    SendMessageW(t_ausgabe->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(messageFont_.get()), FALSE);
    // Needs the handles of all five controls, so it comes after the last one is made. They are
    // listed in the order of ControlId, the tab order.
    keys_ = std::make_unique<DialogKeys>(
        window_, DialogKeys::Controls{e_hoehe, e_kante, b_berechnen, BitBtn1, t_ausgabe->Handle()}, BitBtn1);
    DescribeControls();
}

void Tfpyramide::SizeHeadlineToText() {
    // One line, as wide as its text needs in the font found, never narrower than stored.
    HDC dc = GetDC(Label1);
    SIZE extent{};
    {
        // The block ends `font` before ReleaseDC, so it does not outlive the device context it
        // works on.
        const Selected font(dc, headlineFont_.get());
        // Must stay the same string as the label's text in CreateControls, or the width is
        // measured for other words.
        const std::wstring text = L"Berechnung einer geraden und quadratischen Pyramide";
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    }
    ReleaseDC(Label1, dc);
    // A text measured at 540 by 22 gives 540 by 24, as the stored size is 516 by 24. If measuring
    // fails, the zero extent leaves the stored size. SWP_NOMOVE makes the two zeros before the
    // size meaningless.
    SetWindowPos(Label1, nullptr, 0, 0, std::max<int>(kLabel1.width, extent.cx),
                 std::max<int>(kLabel1.height, extent.cy), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Tfpyramide::DescribeControls() {
    const auto describe = [](HWND control, const shell::AccessibleText& text) {
        SetAccessibleText(control, Widen(text.name), Widen(text.description));
    };
    describe(e_hoehe, shell::kHeightFieldText);
    describe(e_kante, shell::kEdgeFieldText);
    describe(b_berechnen, shell::kComputeButtonText);
    describe(BitBtn1, shell::kCloseButtonText);
}

// Undoes DescribeControls, so both must name the same controls. A parent gets WM_DESTROY before
// its children are destroyed, so the handles are still valid here.
void Tfpyramide::ForgetDescriptions() {
    // The grid has no annotations: its UI Automation provider lets go on its own WM_DESTROY.
    for (HWND control : {e_hoehe, e_kante, b_berechnen, BitBtn1})
        ClearAccessibleTexts(control);
}

// A case that returns has answered the message; one that breaks also lets DefWindowProcW handle
// it.
LRESULT Tfpyramide::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_CTLCOLOREDIT:
        return FieldColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_CTLCOLORSTATIC:
        return HeadlineColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
        return Command(LOWORD(wParam), HIWORD(wParam));
    case WM_SYSCOLORCHANGE:
        FollowSystemColours();
        break;
    case WM_SETTINGCHANGE:
        // High Contrast switched on or off; its scheme's colours come with WM_SYSCOLORCHANGE.
        if (wParam == SPI_SETHIGHCONTRAST || wParam == 0)
            FollowSystemColours();
        break;
    case WM_NOTIFY:
        return Notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_ACTIVATE:
        return Activate(wParam);
    // Windows uses the low four bits of wParam itself, so they are masked off before comparing.
    // Without an owner the command falls through to the default minimising.
    case WM_SYSCOMMAND:
        // The application window holds the task-bar button: minimising goes through it.
        if ((wParam & 0xFFF0) == SC_MINIMIZE && GetWindow(window_, GW_OWNER) != nullptr) {
            ShowWindow(GetWindow(window_, GW_OWNER), SW_MINIMIZE);
            return 0;
        }
        break;
    // Returning 0 after a refusal keeps the window open, since the default handling would destroy
    // it. DestroyWindow sends WM_DESTROY back into this method before it returns.
    case WM_CLOSE:
        if (mayClose_())
            DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        // A window given up while being built ends nothing: its failure is being reported.
        if (built_) {
            ForgetDescriptions();
            onDestroyed_();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void Tfpyramide::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    HDC source = CreateCompatibleDC(dc);
    {
        const Selected picture(source, drawing_.get());
        // The size is read from the bitmap itself, so a replaced picture of other dimensions still
        // fills kImage1.
        BITMAP bitmap{};
        GetObjectW(drawing_.get(), sizeof bitmap, &bitmap);
        // Each axis stretched on its own to fill the picture's place.
        SetStretchBltMode(dc, HALFTONE);
        // HALFTONE requires the brush origin to be set again after the mode, or brushes can be
        // misaligned.
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, kImage1.left, kImage1.top, kImage1.width, kImage1.height, source, 0, 0, bitmap.bmWidth,
                   bitmap.bmHeight, SRCCOPY);
    }
    DeleteDC(source);
    // BeginPaint and EndPaint must pair up; BeginPaint validates the update region, without which
    // WM_PAINT would keep coming.
    EndPaint(window_, &paint);
}

LRESULT Tfpyramide::Command(WORD id, WORD code) {
    // Edit controls send their notifications here too, such as EN_CHANGE, with codes other than
    // BN_CLICKED.
    if (code != BN_CLICKED)
        return 0;
    // The close button sends WM_CLOSE instead of destroying the window, so mayClose_ is asked just
    // as for the title bar. The window may be gone when that call returns.
    if (id == kIdBBerechnen)
        Guarded([this] { b_berechnenClick(); });
    else if (id == kIdBitBtn1)
        SendMessageW(window_, WM_CLOSE, 0, 0);
    return 0;
}

LRESULT Tfpyramide::Notify(const NMHDR& header) {
    // The cast holds only for this code, whose structure begins with the NMHDR. The drawing
    // routine's result must be returned, as it tells the button what is left to draw.
    if (header.hwndFrom == BitBtn1 && header.code == NM_CUSTOMDRAW)
        return DrawCloseButton(reinterpret_cast<const NMCUSTOMDRAW&>(header), doorGlyph_.get());
    return 0;
}

LRESULT Tfpyramide::Activate(WPARAM state) {
    // The window keeps its focused control across deactivation, as dialogs do; the first
    // activation focuses the first control in tab order with its text selected.
    if (LOWORD(state) == WA_INACTIVE) {
        HWND focus = GetFocus();
        // Focus outside this window's children leaves the control remembered earlier in place.
        if (focus != nullptr && IsChild(window_, focus))
            focusBeforeDeactivation_ = focus;
        return 0;
    }
    if (focusBeforeDeactivation_ != nullptr && IsWindow(focusBeforeDeactivation_))
        SetFocus(focusBeforeDeactivation_);
    else
        FocusFromKeyboard(e_hoehe);
    // Activation is not passed on to DefWindowProcW, which would move the focus from the control
    // to the window itself.
    return 0;
}

LRESULT Tfpyramide::FieldColours(HDC dc, HWND control) {
    if (control != e_hoehe && control != e_kante)
        return DefWindowProcW(window_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    SetTextColor(dc, colours_.fieldText);
    // The colour behind the characters must equal the brush's, or the text would stand on
    // differently coloured boxes. The edit control only uses the returned brush; fieldBrush_ keeps
    // owning it.
    SetBkColor(dc, colours_.field);
    return reinterpret_cast<LRESULT>(fieldBrush_.get());
}

LRESULT Tfpyramide::HeadlineColours(HDC dc, HWND control) {
    if (control != Label1)
        return DefWindowProcW(window_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                              reinterpret_cast<LPARAM>(control));
    // No background of its own: the window shows through.
    SetTextColor(dc, colours_.headline);
    SetBkMode(dc, TRANSPARENT);
    return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}

void Tfpyramide::FollowSystemColours() {
    colours_ = CurrentWindowColours();
    // Follows the assignment above because it reads the new colours_; reset also releases the old
    // brush.
    fieldBrush_.reset(CreateSolidBrush(colours_.field));
    // The children are included because the fields and the headline ask for their colours only
    // while being painted.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

} // namespace win32
