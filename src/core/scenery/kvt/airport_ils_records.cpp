#include "scenery/kvt/airport_ils_records.h"

namespace kvt::scenery {

void WriteAirportFileHeader(RecordWriter& out, const AirportFileHeader& header) {
  WriteRecord<kAirportFileHeaderLayout>(out, header.Last);
}

void WriteAirportRecord(RecordWriter& out, const AirportEntry& a) {
  WriteRecord<kAirportLayout>(out, a.Index, a.Icao, a.Name, a.Country, a.State, a.City, a.Lat, a.Lon, a.AtisFreq,
                              a.Elevation, a.FileName, a.RunwayCount, a.ComCount, a.IlsCount, a.ParkingCount);
}

void WriteRunwayRecord(RecordWriter& out, const RunwayEntry& r) {
  WriteRecord<kRunwayLayout>(out, r.Icao, r.PrimaryEnd, r.SecondaryEnd, r.Lat, r.Lon, r.Heading, r.Elevation, r.Length,
                             r.Width, r.Surface, r.PrimaryIls, r.SecondaryIls, r.Kind);
}

void WriteComRecord(RecordWriter& out, const ComEntry& c) {
  WriteRecord<kComLayout>(out, c.Icao, c.Name, c.Lat, c.Lon, c.Freq, c.ComType);
}

void WriteParkingRecord(RecordWriter& out, const ParkingEntry& p) {
  WriteRecord<kParkingLayout>(out, p.Icao, p.Lat, p.Lon, p.Number, p.ParkType, p.ParkName, p.Heading);
}

void WriteIlsRecord(RecordWriter& out, const IlsEntry& i) {
  WriteRecord<kIlsLayout>(out, i.Link, i.Ident, i.Name, i.Spare, i.Lat, i.Lon, i.GsLat, i.GsLon, i.GsPitch, i.Freq,
                          i.LocHeading, i.Elevation, i.FileName, i.RunwayEnd, i.Kind);
}

}  // namespace kvt::scenery
