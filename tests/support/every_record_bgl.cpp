#include "support/every_record_bgl.h"

namespace kvt::test {

BglFileDesc EveryRecordBgl() {
  RunwayDesc r;
  r.primary_number = 16;
  r.primary_designator = 2;
  r.secondary_number = 34;
  r.secondary_designator = 1;
  r.primary_ils = "ISEA";
  r.secondary_ils = "IBFI";
  r.length_m = 3000;
  r.width_m = 45;
  r.subrecords = {Unknown(0xCE, Bytes(6, 1))};
  ParkingDesc gate;
  gate.number = 12;
  gate.type_code = 8;
  gate.airlines = {"ASA", "UAL"};
  BglFileDesc file;
  file.NameList(NameListDesc().Add("KSEA", "SEATTLE", "SEATTLE", "WA", "US", "NA").Add("KBFI", "BOEING"));
  file.Airports({AirportAt("KSEA", 47.4, -122.3,
                           {Runway(r), Com(1, 127600000, "ATIS"), NameSubrecord("SEATTLE-TACOMA", 2),
                            TaxiPoints({{47.40, -122.30}, {47.41, -122.31}, {47.42, -122.32}}), Parkings({gate, gate}),
                            TaxiPaths({{.start = 0, .end = 1, .end_junk = 0, .type = 1, .name_index = 0},
                                       {.start = 1, .end = 2, .end_junk = 3, .type = 2, .name_index = 1}}),
                            TaxiNames({"A", "B"}), Polygon({{47.4, -122.3}, {47.5, -122.3}, {47.5, -122.2}}, 4),
                            Unknown(0x99, Bytes(3, 9))},
                           120000),
                 AirportAt("KBFI", 47.5, -122.3, {Com(5, 120000000, "TWR")})});
  file.VorIls({Ils("ISEA", 110300000, 47.4, -122.3,
                   {Localizer(163, 5, 16, 2), GlideSlope(47.4, -122.3, 0, 10, 3), Dme(47.4, -122.3, 0, 20),
                    NameSubrecord("ILS 16R")}),
               Ils("IBFI", 110900000, 47.5, -122.3, {Localizer(133)}),
               Vor(1, "SEA", 116800000, 47.4, -122.3, {NameSubrecord("SEATTLE"), Dme(47.4, -122.3, 0, 40)}),
               Vor(2, "BF", 116000000, 47.5, -122.3)});
  file.Markers({Marker(0, 47.4, -122.3), Marker(1, 47.3, -122.3), Marker(2, 47.2, -122.3)});
  return file;
}

}  // namespace kvt::test
