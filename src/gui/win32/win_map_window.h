#pragma once
// frmMapView on Win32: the layer switches and Show all on the left, the map
// (painted with GDI+) on the right, the note below. Wheel, drag and keys go
// to the model, which says what to paint.
#include "win_system.h"

#include <functional>
#include <string>

#include "map_window_view.h"

namespace kvt::desktop {
class MapModel;
}

namespace kvt::win32 {

class MapWindow : public desktop::MapWindowView {
 public:
  MapWindow(HINSTANCE instance, HWND owner, desktop::MapModel& model, std::function<void()> closed);
  ~MapWindow() override;
  MapWindow(const MapWindow&) = delete;
  MapWindow& operator=(const MapWindow&) = delete;

  bool Open() const { return hwnd_ != nullptr; }
  HWND Handle() const { return hwnd_; }
  void BringForward();
  bool TranslateDialogMessage(MSG& msg);

  // MapWindowView
  void Repaint() override;
  void SetNote(const std::string& text) override;
  void SetBusy(bool busy) override;

 private:
  static INT_PTR CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK MapProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  INT_PTR Handle(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT HandleMap(HWND map, UINT message, WPARAM wparam, LPARAM lparam);
  void Init();
  void Detach();
  void LayOut();
  void PaintMap(HWND map, HDC dc);

  HINSTANCE instance_;
  desktop::MapModel& model_;
  std::function<void()> closed_;
  HWND hwnd_ = nullptr;
  bool attached_ = false;
  bool busy_ = false;
  bool dragging_ = false;
};

}  // namespace kvt::win32
