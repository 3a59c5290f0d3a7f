// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// Goes through an installer's pages as a user who presses the highlighted
// button on each, and writes down what each page shows:
//   installer_pages TITLE OUTPUT_DIR [yes|no|cancel|welcome]
// With an answer, first waits for the installer's question (a message box
// titled TITLE with Yes, No and Cancel), writes it down as the page
// "question" and answers it; after Cancel, waits for the installer to end.
// With "welcome", writes down the first page and leaves the installer on it.
// Then waits for the installer's window titled TITLE; for each page, once it is
// shown and its Next button (whatever its caption) can be pressed, writes
// OUTPUT_DIR/page-N.txt, one line for the window's title and one for each
// control it shows: class, control id, state (checked or unchecked for a
// check box, bitmap for a picture, "-" otherwise), its width, and for a push
// button or a static text where the screen shows its text (the least room
// between the text and the control's left or right edge, or -1; how many
// lines; the widest line's width and the last line's), in pixels (0 for
// other controls), and its text, tab-separated;
// OUTPUT_DIR/page-N.bmp, the window's client area as the screen shows it, and
// OUTPUT_DIR/page-N-ID.bmp, each picture a control shows (24-bit BMP files
// with the header iconrender's have).
// Then presses Next and waits for the next page, until the window closes.
// Fails if a page does not come within a minute.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kNext = 1;  // the id of NSIS's Next, Install, I Agree and Finish button
constexpr DWORD kWaitMs = 60000;
constexpr DWORD kPollMs = 50;

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    if (size > 1) {
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
    }
    return out;
}

// The window's text, asked of the window itself: GetWindowText gives only
// the caption of another process's window, which a rich edit box's text is not.
std::wstring Text(HWND window) {
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length) == 0) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                            5000, &copied) == 0) {
        return {};
    }
    text.resize(std::min(static_cast<std::size_t>(copied), text.size() - 1));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The page: the installer's inner dialog, which NSIS makes anew for each page.
HWND PageOf(HWND installer) {
    return FindWindowExW(installer, nullptr, L"#32770", nullptr);
}

bool Ready(HWND installer, HWND previous) {
    const HWND page = PageOf(installer);
    const HWND next = GetDlgItem(installer, kNext);
    return page != nullptr && page != previous && IsWindowVisible(page) && next != nullptr && IsWindowEnabled(next);
}

// Whether the window closes within a few seconds.
bool Closes(HWND window) {
    for (DWORD waited = 0; waited < 5000; waited += kPollMs) {
        if (!IsWindow(window)) {
            return true;
        }
        Sleep(kPollMs);
    }
    return !IsWindow(window);
}

// The windows below WINDOW that are shown, in the order of their z-order.
void AddShown(HWND window, std::vector<HWND>& controls) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child)) {
            controls.push_back(child);
            AddShown(child, controls);
        }
    }
}

std::vector<HWND> Controls(HWND installer) {
    std::vector<HWND> controls;
    AddShown(installer, controls);
    return controls;
}

// What the screen shows in RECT, 24 bits a pixel, rows bottom-up, as a BMP holds them.
struct Picture {
    LONG width = 0;
    LONG height = 0;
    std::vector<char> pixels;
    bool operator==(const Picture&) const = default;
};

Picture Grab(const RECT& rect) {
    Picture picture{rect.right - rect.left, rect.bottom - rect.top, {}};
    const auto width = static_cast<std::size_t>(picture.width);
    const std::size_t rowBytes = (width * 3 + 3) / 4 * 4;
    picture.pixels.resize(rowBytes * static_cast<std::size_t>(picture.height));
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.width, picture.height);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, rect.left, rect.top, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    format.bmiHeader.biWidth = picture.width;
    format.bmiHeader.biHeight = picture.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    if (GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.height), picture.pixels.data(), &format,
                  DIB_RGB_COLORS) != picture.height) {
        picture.pixels.clear();
    }
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

// Where the window's client area is on the screen (its frame is the window
// manager's to draw).
RECT RectOf(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The window once it has painted: asked to paint now, then grabbed until two
// grabs in a row agree (the screen shows what a window painted a moment later).
bool Settle(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Picture last = Grab(RectOf(window));
    for (DWORD waited = 0; waited < 5000; waited += kPollMs) {
        Sleep(kPollMs);
        Picture now = Grab(RectOf(window));
        if (!now.pixels.empty() && now == last) {
            return true;
        }
        last = std::move(now);
    }
    return false;
}

// A 24-bit BMP file with the header iconrender's (Qt's) files have.
bool SaveBmp(const Picture& picture, const std::string& path) {
    if (picture.pixels.empty()) {
        return false;
    }
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = picture.width;
    info.biHeight = picture.height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(picture.pixels.size());
    info.biXPelsPerMeter = 3780;
    info.biYPelsPerMeter = 3780;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    const bool written = std::fwrite(&file, sizeof file, 1, out) == 1 && std::fwrite(&info, sizeof info, 1, out) == 1 &&
                         std::fwrite(picture.pixels.data(), 1, picture.pixels.size(), out) == picture.pixels.size();
    return std::fclose(out) == 0 && written;
}

// Where a control's text is drawn, read from the screen: the pixels that
// differ from the control's most frequent colour (its background) are ink.
struct Ink {
    LONG margin = -1;  // the least room between the ink and the left or right edge; -1 for none
    int lines = 0;     // rows of ink, two empty pixel rows or more apart
    LONG widest = 0;   // the widest line's ink, from the leftmost ink of all
    LONG last = 0;     // the last line's ink, from the same place
};

// A push button's frame, 3 pixels each side, is no ink of its caption.
Ink InkOf(HWND control, const std::wstring& name) {
    Ink ink;
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    const LONG_PTR type = style & BS_TYPEMASK;
    const bool push = name == L"Button" && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
    if (!push && !(name == L"Static" && (style & SS_TYPEMASK) != SS_BITMAP)) {
        return ink;
    }
    const Picture picture = Grab(RectOf(control));
    if (picture.pixels.empty() || picture.width <= 6 || picture.height <= 6) {
        return ink;
    }
    const auto width = static_cast<std::size_t>(picture.width);
    const auto height = static_cast<std::size_t>(picture.height);
    const std::size_t rowBytes = (width * 3 + 3) / 4 * 4;
    // Rows bottom-up, as a BMP holds them.
    auto pixel = [&](std::size_t x, std::size_t y) {
        const char* at = &picture.pixels[(height - 1 - y) * rowBytes + x * 3];
        return static_cast<unsigned>(static_cast<unsigned char>(at[0])) |
               static_cast<unsigned>(static_cast<unsigned char>(at[1])) << 8 |
               static_cast<unsigned>(static_cast<unsigned char>(at[2])) << 16;
    };
    const std::size_t frame = push ? 3 : 0;
    std::vector<std::pair<unsigned, std::size_t>> counts;
    for (std::size_t y = frame; y < height - frame; ++y) {
        for (std::size_t x = frame; x < width - frame; ++x) {
            const unsigned colour = pixel(x, y);
            auto found = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == colour; });
            if (found == counts.end()) {
                counts.emplace_back(colour, 1);
            } else {
                ++found->second;
            }
        }
    }
    const unsigned background = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                                    return a.second < b.second;
                                })->first;
    auto isInk = [&](unsigned colour) {
        int difference = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            difference +=
                std::abs(static_cast<int>((colour >> shift) & 0xFF) - static_cast<int>((background >> shift) & 0xFF));
        }
        return difference > 96;
    };
    LONG left = picture.width;
    LONG right = -1;
    std::vector<LONG> lineRights;
    int empty = 2;
    for (std::size_t y = frame; y < height - frame; ++y) {
        LONG rowRight = -1;
        for (std::size_t x = frame; x < width - frame; ++x) {
            if (isInk(pixel(x, y))) {
                left = std::min(left, static_cast<LONG>(x));
                rowRight = static_cast<LONG>(x);
            }
        }
        if (rowRight < 0) {
            ++empty;
            continue;
        }
        if (empty >= 2) {
            lineRights.push_back(rowRight);
        }
        lineRights.back() = std::max(lineRights.back(), rowRight);
        right = std::max(right, rowRight);
        empty = 0;
    }
    if (right < 0) {
        return ink;
    }
    ink.margin = std::min(left, picture.width - 1 - right);
    ink.lines = static_cast<int>(lineRights.size());
    ink.widest = right - left + 1;
    ink.last = lineRights.back() - left + 1;
    return ink;
}

bool WritePage(HWND installer, const std::string& base) {
    if (!Settle(installer)) {
        return false;
    }
    FILE* out = std::fopen((base + ".txt").c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    bool saved = SaveBmp(Grab(RectOf(installer)), base + ".bmp");
    std::fprintf(out, "title\t%s\n", Utf8(Text(installer)).c_str());
    for (const HWND control : Controls(installer)) {
        const std::wstring name = ClassOf(control);
        const int id = GetDlgCtrlID(control);
        const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        const LONG_PTR type = style & BS_TYPEMASK;
        const char* state = "-";
        if (name == L"Button" && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX)) {
            state = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked";
        } else if (name == L"Static" && (style & SS_TYPEMASK) == SS_BITMAP) {
            state = "bitmap";
            saved = SaveBmp(Grab(RectOf(control)), base + "-" + std::to_string(id) + ".bmp") && saved;
        }
        RECT client{};
        GetClientRect(control, &client);
        const Ink ink = InkOf(control, name);
        std::fprintf(out, "%s\t%d\t%s\t%ld\t%ld\t%d\t%ld\t%ld\t%s\n", Utf8(name).c_str(), id, state, client.right,
                     ink.margin, ink.lines, ink.widest, ink.last, Utf8(Text(control)).c_str());
    }
    return std::fclose(out) == 0 && saved;
}

// A shown message box titled TITLE that asks Yes, No or Cancel.
HWND Question(const std::wstring& title) {
    struct Search {
        const std::wstring* title;
        HWND found;
    } search{&title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* wanted = reinterpret_cast<Search*>(data);
            if (IsWindowVisible(window) && ClassOf(window) == L"#32770" && Text(window) == *wanted->title &&
                GetDlgItem(window, IDYES) != nullptr && GetDlgItem(window, IDCANCEL) != nullptr) {
                wanted->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits for the question, writes it down and answers it with the button ANSWER.
bool Answer(const std::wstring& title, int answer, const std::string& base) {
    HWND box = nullptr;
    for (DWORD waited = 0; box == nullptr; waited += kPollMs) {
        if (waited >= kWaitMs) {
            std::fprintf(stderr, "installer_pages: no question titled %s\n", Utf8(title).c_str());
            return false;
        }
        Sleep(kPollMs);
        box = Question(title);
    }
    if (!WritePage(box, base)) {
        std::fprintf(stderr, "installer_pages: cannot write the question into %s\n", base.c_str());
        return false;
    }
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
    // Gone before the installer's window, of the same title, is looked for.
    if (!Closes(box)) {
        std::fprintf(stderr, "installer_pages: the question stays after the answer\n");
        return false;
    }
    return true;
}

}  // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const std::wstring answer = argv != nullptr && argc == 4 ? argv[3] : L"";
    const bool welcome = answer == L"welcome";
    const int button = answer == L"yes" ? IDYES : answer == L"no" ? IDNO : answer == L"cancel" ? IDCANCEL : 0;
    if (argv == nullptr || argc < 3 || argc > 4 || (argc == 4 && button == 0 && !welcome)) {
        std::fprintf(stderr, "usage: installer_pages TITLE OUTPUT_DIR [yes|no|cancel|welcome]\n");
        return 2;
    }
    const std::wstring title = argv[1];
    const std::string folder = Utf8(argv[2]);
    if (button != 0 && !Answer(title, button, folder + "\\question")) {
        return 1;
    }
    if (button == IDCANCEL) {
        for (DWORD waited = 0; FindWindowW(nullptr, title.c_str()) != nullptr; waited += kPollMs) {
            if (waited >= kWaitMs) {
                std::fprintf(stderr, "installer_pages: the installer did not end after Cancel\n");
                return 1;
            }
            Sleep(kPollMs);
        }
        return 0;
    }

    HWND installer = nullptr;
    for (DWORD waited = 0; installer == nullptr; waited += kPollMs) {
        if (waited >= kWaitMs) {
            std::fprintf(stderr, "installer_pages: no window titled %s\n", Utf8(title).c_str());
            return 1;
        }
        Sleep(kPollMs);
        installer = FindWindowW(nullptr, title.c_str());
    }
    HWND previous = nullptr;
    for (int number = 1; IsWindow(installer); ++number) {
        DWORD waited = 0;
        while (IsWindow(installer) && !Ready(installer, previous)) {
            if (waited >= kWaitMs) {
                std::fprintf(stderr, "installer_pages: page %d did not come\n", number);
                return 1;
            }
            Sleep(kPollMs);
            waited += kPollMs;
        }
        if (!IsWindow(installer)) {
            break;
        }
        previous = PageOf(installer);
        if (!WritePage(installer, folder + "\\page-" + std::to_string(number))) {
            // A window that closes as it is being written down had no page more.
            if (Closes(installer)) {
                break;
            }
            std::fprintf(stderr, "installer_pages: cannot write page %d into %s\n", number, folder.c_str());
            return 1;
        }
        if (welcome) {
            return 0;
        }
        PostMessageW(installer, WM_COMMAND, MAKEWPARAM(kNext, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(installer, kNext)));
    }
    return 0;
}
