#include "win_map_window.h"

#include <windowsx.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "map_model.h"
#include "win_dialog_object.h"
#include "win_gdiplus.h"
#include "win_placement.h"
#include "win_resource.h"
#include "win_text.h"
#include "window_texts.h"

namespace kvt::win32 {

namespace {

// Dialog units of the layout: the switches' column, margins, rows.
constexpr int kColumn = 80;
constexpr int kMargin = 7;
constexpr int kRow = 12;
constexpr int kButton = 15;
constexpr int kNote = 20;

Gdiplus::Color ToGdi(readback::Colour c, double alpha = 1) {
  return Gdiplus::Color(static_cast<BYTE>(std::clamp(alpha, 0.0, 1.0) * 255), c.r, c.g, c.b);
}

void RegisterMapClass(HINSTANCE instance, WNDPROC proc) {
  WNDCLASSEXW c{};
  c.cbSize = sizeof c;
  if (GetClassInfoExW(instance, KVT_MAP_CLASS, &c)) return;
  c.cbSize = sizeof c;
  c.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  c.lpfnWndProc = proc;
  c.hInstance = instance;
  c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  c.lpszClassName = KVT_MAP_CLASS;
  RegisterClassExW(&c);
}

// The map's face: the system's, else one that Wine brings.
std::unique_ptr<Gdiplus::FontFamily> MapFace() {
  for (const wchar_t* name : {L"Segoe UI", L"Tahoma", L"Arial", L"DejaVu Sans"}) {
    auto face = std::make_unique<Gdiplus::FontFamily>(name);
    if (face->IsAvailable()) return face;
  }
  return nullptr;
}

void PaintScene(Gdiplus::Graphics& g, const desktop::MapScene& scene) {
  using desktop::SceneItem;
  const std::unique_ptr<Gdiplus::FontFamily> family = MapFace();
  const Gdiplus::FontFamily* face = family.get();
  for (const SceneItem& item : scene) {
    if (item.kind == SceneItem::Kind::Path) {
      if (item.points.empty()) continue;
      Gdiplus::GraphicsPath path;
      std::vector<Gdiplus::PointF> points;
      points.reserve(item.points.size());
      for (const auto& p : item.points) points.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
      path.AddLines(points.data(), static_cast<INT>(points.size()));
      if (item.closed) path.CloseFigure();
      const readback::Style& s = item.style;
      if (item.closed && s.fill) {
        Gdiplus::SolidBrush fill(ToGdi(*s.fill, s.fill_opacity));
        g.FillPath(&fill, &path);
      }
      if (item.closed && s.hatch) {
        Gdiplus::HatchBrush hatch(Gdiplus::HatchStyleBackwardDiagonal, ToGdi(*s.hatch, 0.6),
                                  Gdiplus::Color(0, 0, 0, 0));
        g.FillPath(&hatch, &path);
      }
      if (s.width > 0) {
        Gdiplus::Pen pen(ToGdi(s.stroke), static_cast<float>(s.width));
        if (s.dashed) {
          // The same dashes as the chart, in pen widths.
          const float w = static_cast<float>(std::max(s.width, 0.5));
          const Gdiplus::REAL dashes[] = {6 / w, 3 / w};
          pen.SetDashPattern(dashes, 2);
        }
        g.DrawPath(&pen, &path);
      }
      continue;
    }
    if (!face) continue;  // no face to write with
    const std::wstring text = Wide(item.utf8);
    const auto em = static_cast<Gdiplus::REAL>(item.size + 1);
    // The scene gives the baseline; GDI+ places a text by its top.
    const double ascent = em * face->GetCellAscent(Gdiplus::FontStyleRegular) /
                          std::max<double>(1, face->GetEmHeight(Gdiplus::FontStyleRegular));
    const Gdiplus::PointF top(static_cast<float>(item.at.x), static_cast<float>(item.at.y - ascent));
    Gdiplus::Font font(face, em, Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    if (item.kind == SceneItem::Kind::Label) {
      // The light edge: the text in white a pixel around it.
      Gdiplus::SolidBrush edge(Gdiplus::Color(215, 255, 255, 255));
      for (const auto& [dx, dy] : {std::pair{-1.2f, 0.f},
                                   {1.2f, 0.f},
                                   {0.f, -1.2f},
                                   {0.f, 1.2f},
                                   {-0.9f, -0.9f},
                                   {0.9f, -0.9f},
                                   {-0.9f, 0.9f},
                                   {0.9f, 0.9f}})
        g.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, Gdiplus::PointF(top.X + dx, top.Y + dy),
                     &edge);
    }
    Gdiplus::SolidBrush brush(ToGdi(item.colour));
    g.DrawString(text.c_str(), static_cast<INT>(text.size()), &font, top, &brush);
  }
}

}  // namespace

MapWindow::MapWindow(HINSTANCE instance, HWND owner, desktop::MapModel& model, std::function<void()> closed)
    : instance_(instance), model_(model), closed_(std::move(closed)) {
  RegisterMapClass(instance, MapProc);
  hwnd_ = CreateDialogParamW(instance, MAKEINTRESOURCEW(IDD_MAPVIEW), owner, Proc, reinterpret_cast<LPARAM>(this));
}

MapWindow::~MapWindow() {
  if (hwnd_) DestroyWindow(hwnd_);
  Detach();
}

void MapWindow::Detach() {
  if (attached_) model_.Attach(nullptr);
  attached_ = false;
}

void MapWindow::BringForward() {
  if (!hwnd_) return;
  ShowWindow(hwnd_, IsIconic(hwnd_) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(hwnd_);
}

bool MapWindow::TranslateDialogMessage(MSG& msg) { return hwnd_ && IsDialogMessageW(hwnd_, &msg); }

INT_PTR CALLBACK MapWindow::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = DialogObject<MapWindow>(hwnd, message, lparam);
  if (!self) return FALSE;
  if (message != WM_INITDIALOG) return self->Handle(message, wparam, lparam);
  self->hwnd_ = hwnd;
  // The map control finds its window through the dialog.
  SetWindowLongPtrW(GetDlgItem(hwnd, IDC_MAP), GWLP_USERDATA, lparam);
  self->Init();
  return FALSE;
}

void MapWindow::Init() {
  SetWindowTextW(hwnd_, Wide(desktop::kMapTitle).c_str());
  SetDlgItemTextW(hwnd_, IDC_SHOWALL, Wide(desktop::kShowAllText).c_str());
  const auto font = static_cast<WPARAM>(SendMessageW(hwnd_, WM_GETFONT, 0, 0));
  const auto& layers = model_.Layers();
  // The switches come first in the Tab order, then Show all, then the map.
  HWND after = HWND_TOP;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const HWND box = CreateWindowExW(0, L"BUTTON", Wide(layers[i].name).c_str(),
                                     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 0, 10, 10, hwnd_,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_LAYER0 + i)), instance_, nullptr);
    SendMessageW(box, WM_SETFONT, font, FALSE);
    SendMessageW(box, BM_SETCHECK, layers[i].on ? BST_CHECKED : BST_UNCHECKED, 0);
    SetWindowPos(box, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    after = box;
  }
  SetWindowPos(GetDlgItem(hwnd_, IDC_SHOWALL), after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(GetDlgItem(hwnd_, IDC_MAP), GetDlgItem(hwnd_, IDC_SHOWALL), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  CentreOver(hwnd_, GetWindow(hwnd_, GW_OWNER));
  model_.Attach(this);
  attached_ = true;
  LayOut();
  SetNote(model_.Note());
  ShowWindow(hwnd_, SW_SHOW);
  SetFocus(GetDlgItem(hwnd_, IDC_MAP));
}

void MapWindow::LayOut() {
  RECT client{};
  GetClientRect(hwnd_, &client);
  const int m = DialogUnitsX(hwnd_, kMargin), column = DialogUnitsX(hwnd_, kColumn);
  const int row = DialogUnitsY(hwnd_, kRow), button = DialogUnitsY(hwnd_, kButton);
  // By its own style: the window itself may not show yet.
  const bool note = (GetWindowLongPtrW(GetDlgItem(hwnd_, IDC_MAPNOTE), GWL_STYLE) & WS_VISIBLE) != 0;
  const int note_h = note ? DialogUnitsY(hwnd_, kNote) : 0;
  const int bottom = client.bottom - m - note_h;
  int y = m;
  for (std::size_t i = 0; i < model_.Layers().size(); ++i, y += row)
    SetWindowPos(GetDlgItem(hwnd_, static_cast<int>(IDC_LAYER0 + i)), nullptr, m, y, column, row, SWP_NOZORDER);
  SetWindowPos(GetDlgItem(hwnd_, IDC_SHOWALL), nullptr, m, y + row / 2, column, button, SWP_NOZORDER);
  SetWindowPos(GetDlgItem(hwnd_, IDC_MAP), nullptr, 2 * m + column, m, std::max<int>(1, client.right - 3 * m - column),
               std::max<int>(1, bottom - m), SWP_NOZORDER);
  SetWindowPos(GetDlgItem(hwnd_, IDC_MAPNOTE), nullptr, m, bottom + m / 2, client.right - 2 * m, note_h, SWP_NOZORDER);
}

INT_PTR MapWindow::Handle(UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_SIZE:
      LayOut();
      return TRUE;
    case WM_SETCURSOR:
      if (busy_) {
        SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      if (id == IDCANCEL) {  // Escape, the close box
        DestroyWindow(hwnd_);
        return TRUE;
      }
      if (id == IDC_SHOWALL) {
        model_.ShowAll();
        return TRUE;
      }
      const auto layer = static_cast<std::size_t>(id - IDC_LAYER0);
      if (id >= IDC_LAYER0 && layer < model_.Layers().size()) {
        const bool on = SendMessageW(GetDlgItem(hwnd_, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
        model_.SetLayerVisible(model_.Layers()[layer].layer, on);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:
      hwnd_ = nullptr;
      Detach();
      if (closed_) closed_();  // last: the model may let go of its map
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CALLBACK MapWindow::MapProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<MapWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self ? self->HandleMap(hwnd, message, wparam, lparam) : DefWindowProcW(hwnd, message, wparam, lparam);
}

LRESULT MapWindow::HandleMap(HWND map, UINT message, WPARAM wparam, LPARAM lparam) {
  const auto at = [&] {
    return readback::ScreenPoint{static_cast<double>(GET_X_LPARAM(lparam)), static_cast<double>(GET_Y_LPARAM(lparam))};
  };
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SIZE:
      model_.Resize(LOWORD(lparam), HIWORD(lparam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers it all
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(map, &ps);
      PaintMap(map, dc);
      EndPaint(map, &ps);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ScreenToClient(map, &p);
      model_.Wheel(GET_WHEEL_DELTA_WPARAM(wparam) / 120.0, {static_cast<double>(p.x), static_cast<double>(p.y)});
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(map);
      SetCapture(map);
      dragging_ = true;
      model_.DragStart(at());
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_ && (wparam & MK_LBUTTON)) model_.DragTo(at());
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (dragging_) {
        dragging_ = false;
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_KEYDOWN:
      switch (wparam) {
        case VK_ADD:
        case VK_OEM_PLUS:  // + without Shift
          model_.Key(desktop::MapKey::Plus);
          return 0;
        case VK_SUBTRACT:
        case VK_OEM_MINUS:
          model_.Key(desktop::MapKey::Minus);
          return 0;
        case VK_LEFT:
          model_.Key(desktop::MapKey::Left);
          return 0;
        case VK_RIGHT:
          model_.Key(desktop::MapKey::Right);
          return 0;
        case VK_UP:
          model_.Key(desktop::MapKey::Up);
          return 0;
        case VK_DOWN:
          model_.Key(desktop::MapKey::Down);
          return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(map, nullptr, FALSE);
      return 0;
  }
  return DefWindowProcW(map, message, wparam, lparam);
}

void MapWindow::PaintMap(HWND map, HDC dc) {
  RECT client{};
  GetClientRect(map, &client);
  const int w = std::max<LONG>(1, client.right), h = std::max<LONG>(1, client.bottom);
  // Drawn off the screen first: no flicker while dragging.
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  {
    Gdiplus::Graphics g(memory);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    g.Clear(Gdiplus::Color(255, 255, 255, 255));
    PaintScene(g, model_.Scene());
    if (GetFocus() == map) {
      Gdiplus::Pen focus(Gdiplus::Color(255, 0, 120, 215), 1);
      g.DrawRectangle(&focus, 0, 0, w - 1, h - 1);
    }
  }
  BitBlt(dc, 0, 0, w, h, memory, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

void MapWindow::Repaint() {
  if (hwnd_) InvalidateRect(GetDlgItem(hwnd_, IDC_MAP), nullptr, FALSE);
}

void MapWindow::SetNote(const std::string& text) {
  if (!hwnd_) return;
  SetDlgItemTextW(hwnd_, IDC_MAPNOTE, ShownText(text).c_str());
  ShowWindow(GetDlgItem(hwnd_, IDC_MAPNOTE), text.empty() ? SW_HIDE : SW_SHOWNA);
  LayOut();
}

void MapWindow::SetBusy(bool busy) {
  busy_ = busy;
  if (!hwnd_) return;
  POINT p;
  GetCursorPos(&p);
  SetCursorPos(p.x, p.y);  // the pointer takes its new shape at once
}

}  // namespace kvt::win32
