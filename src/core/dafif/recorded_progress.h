#pragma once
// The calls a side task would make of the Progress, kept in their order to
// be made on the run's own thread at the place the work had them. A side
// task gets no check point: its work must not wait for a cancel's answer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/progress.h"

namespace kvt::dafif {

class RecordedProgress : public Progress {
 public:
  void SetStatus(std::string_view text) override { calls_.push_back({Kind::Status, 0, std::string(text)}); }
  void SetBarVisible(bool visible) override { calls_.push_back({Kind::BarVisible, visible ? 1 : 0, {}}); }
  void SetBar(int percent) override { calls_.push_back({Kind::Bar, percent, {}}); }
  void Yield() override { calls_.push_back({Kind::Yield, 0, {}}); }
  void Warn(std::string_view text) override { calls_.push_back({Kind::Warn, 0, std::string(text)}); }

  // Makes the kept calls of `ui`, in the order they came.
  void ReplayTo(Progress& ui) const;

 private:
  enum class Kind : std::uint8_t { Status, BarVisible, Bar, Yield, Warn };
  struct Call {
    Kind kind;
    int value;
    std::string text;
  };
  std::vector<Call> calls_;
};

}  // namespace kvt::dafif
