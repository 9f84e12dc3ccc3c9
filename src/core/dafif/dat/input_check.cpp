#include "dafif/dat/input_check.h"

#include <cctype>

#include "dafif/dat/dafif_record.h"

namespace kvt::dafif {

namespace {

bool Digits(std::string_view field) {
  if (field.empty()) return false;
  for (char c : field)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A number right-aligned in its field: blanks, then at least one digit.
bool RightAlignedNumber(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  return first != std::string_view::npos && Digits(field.substr(first));
}

// "N47301520": a hemisphere and the degrees, minutes, seconds and hundredths.
bool IsLat(std::string_view field) {
  return field.size() == 9 && (field[0] == 'N' || field[0] == 'S') && Digits(field.substr(1));
}
bool IsLon(std::string_view field) {
  return field.size() == 10 && (field[0] == 'E' || field[0] == 'W') && Digits(field.substr(1));
}
bool IsPoint(std::string_view rec, std::size_t lat_column) {
  return IsLat(Column(rec, lat_column, 9)) && IsLon(Column(rec, lat_column + 9, 10));
}

// The record's type pair as a number; -1 when it is not two digits.
int RecordType(std::string_view rec) {
  const std::string_view type = Column(rec, 1, 2);
  return Digits(type) && type.size() == 2 ? (type[0] - '0') * 10 + (type[1] - '0') : -1;
}

// Of its kind, of another, passed over (a record its reader takes but that
// holds nothing to tell it by), or the end of what its reader reads.
enum class Seen { Kind, Other, PassedOver, End };

Seen Navaid(std::string_view rec) {
  if (Column(rec, 6, 2) == "^^") return Seen::End;
  const char type = rec[4];
  return type >= '1' && type <= '9' && IsPoint(rec, 90) ? Seen::Kind : Seen::Other;
}
Seen Intersection(std::string_view rec) {
  if (RecordType(rec) != 1) return Seen::End;
  return IsPoint(rec, 62) ? Seen::Kind : Seen::Other;
}
Seen Airway(std::string_view rec) {
  if (RecordType(rec) != 1) return Seen::End;
  const std::string_view level = Column(rec, 22, 1);
  return RightAlignedNumber(Column(rec, 14, 4)) && (level == "L" || level == "H" || level == "B") ? Seen::Kind
                                                                                                  : Seen::Other;
}
Seen Msa(std::string_view rec) {
  if (Column(rec, 1, 2) == "^^") return Seen::End;
  return RecordType(rec) == 1 && IsPoint(rec, 15) ? Seen::Kind : Seen::Other;
}
// Headers and radii hold nothing to tell them by; a boundary segment a point.
Seen Airspace(std::string_view rec) {
  const int type = RecordType(rec);
  if (type < 1 || type > 4) return Seen::End;
  if (type != 3) return Seen::PassedOver;
  return IsPoint(rec, 22) || IsPoint(rec, 41) || IsPoint(rec, 60) ? Seen::Kind : Seen::Other;
}
// The SID and STAR legs are what is read; the other records are passed over.
Seen Airport(std::string_view rec) {
  if (Column(rec, 1, 2) == "^^") return Seen::End;
  const int type = RecordType(rec);
  if (type > 12) return Seen::End;
  if (type < 1) return Seen::Other;
  if (type != 12) return Seen::PassedOver;
  const std::string_view proc = Column(rec, 15, 1);
  return proc == "1" || proc == "2" ? Seen::Kind : Seen::PassedOver;
}

// What the file's reader reads, in the refusal.
std::string KindOf(std::string_view name) {
  if (name == "navaid.dat") return "navaid";
  if (name == "intersection.dat") return "intersection";
  if (name == "airway.dat") return "airway segment";
  if (name == "msa.dat") return "MSA";
  if (name == "airspace.dat") return "airspace boundary";
  return "SID or STAR leg";
}

}  // namespace

InputCheck CheckDafifBytes(std::string_view name, std::span<const std::uint8_t> bytes) {
  const bool navaid = name == "navaid.dat";
  Seen (*look)(std::string_view) = navaid                       ? Navaid
                                   : name == "intersection.dat" ? Intersection
                                   : name == "airway.dat"       ? Airway
                                   : name == "msa.dat"          ? Msa
                                   : name == "airspace.dat"     ? Airspace
                                                                : Airport;
  const std::size_t length = navaid ? kNavaidRecordLength : kRecordLength;
  InputCheck check;
  for (std::size_t at = 0, line = 1; at + length <= bytes.size(); at += length, ++line) {
    const std::string_view rec = AsText(bytes.subspan(at, length));
    const Seen seen = look(rec);
    if (seen == Seen::End) break;
    if (seen == Seen::Kind) {
      ++check.records;
    } else if (seen == Seen::Other) {
      ++check.unparsed;
      if (check.first_unparsed.size() < kUnparsedNamed) check.first_unparsed.push_back(line);
    }
  }
  return check;
}

std::string Refusal(std::string_view name, const InputCheck& check) {
  const std::string kind = KindOf(name);
  if (check.records == 0)
    return check.unparsed == 0
               ? "holds no " + kind + " record"
               : "holds no " + kind + " record: its " + std::to_string(check.unparsed) + " records are of another kind";
  // Mostly not of its kind: a file of another format that some records
  // happen to fit.
  if (check.unparsed > check.records)
    return "holds mostly records of another kind: " + std::to_string(check.unparsed) + " of its " +
           std::to_string(check.unparsed + check.records) + " records are no " + kind + " record";
  return {};
}

std::string UnparsedWarning(std::string_view name, const InputCheck& check) {
  if (check.unparsed == 0) return {};
  std::string lines;
  for (std::size_t i = 0; i < check.first_unparsed.size(); ++i)
    lines += (i == 0 ? "" : ", ") + std::to_string(check.first_unparsed[i]);
  const bool one = check.unparsed == 1;
  return std::string(name) + ": " + std::to_string(check.unparsed) + (one ? " record does" : " records do") +
         " not parse (line" + (one ? " " : "s ") + lines +
         (check.unparsed > check.first_unparsed.size() ? ", ..." : "") + ")";
}

}  // namespace kvt::dafif
