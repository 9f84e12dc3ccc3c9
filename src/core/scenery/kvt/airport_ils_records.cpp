#include "scenery/kvt/airport_ils_records.h"

#include "scenery/field_image.h"

namespace kvt::scenery {

void WriteAirportFileHeader(RecordWriter& out, const AirportFileHeader& header) { out.I32(header.Last); }

void WriteAirportRecord(RecordWriter& out, const AirportEntry& a) {
  out.I32(a.Index);
  out.Text(a.Icao, kIcaoWidth);
  out.Text(a.Name, kNameWidth);
  out.Text(a.Country, kNameWidth);
  out.Text(a.State, kNameWidth);
  out.Text(a.City, kNameWidth);
  out.F32(a.Lat);
  out.F32(a.Lon);
  out.F32(a.AtisFreq);
  out.I32(a.Elevation);
  out.Text(a.FileName, kFileNameWidth);
  out.I32(a.RunwayCount);
  out.I32(a.ComCount);
  out.I32(a.IlsCount);
  out.I32(a.ParkingCount);
}

void WriteRunwayRecord(RecordWriter& out, const RunwayEntry& r) {
  out.Text(r.Icao, kIcaoWidth);
  out.Text(r.PrimaryEnd, kRunwayEndWidth);
  out.Text(r.SecondaryEnd, kRunwayEndWidth);
  out.F32(r.Lat);
  out.F32(r.Lon);
  out.F32(r.Heading);
  out.I32(r.Elevation);
  out.I16(r.Length);
  out.I16(r.Width);
  out.I16(r.Surface);
  out.Text(r.PrimaryIls, kIlsIdentWidth);
  out.Text(r.SecondaryIls, kIlsIdentWidth);
  out.Text(r.Kind, 1);
}

void WriteComRecord(RecordWriter& out, const ComEntry& c) {
  out.Text(c.Icao, kIcaoWidth);
  out.Text(c.Name, kNameWidth);
  out.F32(c.Lat);
  out.F32(c.Lon);
  out.F32(c.Freq);
  out.U8(c.ComType);
}

void WriteParkingRecord(RecordWriter& out, const ParkingEntry& p) {
  out.Text(p.Icao, kIcaoWidth);
  out.F32(p.Lat);
  out.F32(p.Lon);
  out.I32(p.Number);
  out.I32(p.ParkType);
  out.I32(p.ParkName);
  out.F32(p.Heading);
}

void WriteIlsRecord(RecordWriter& out, const IlsEntry& i) {
  out.I32(i.Link);
  out.Text(i.Ident, kIlsIdentWidth);
  out.Text(i.Name, kNameWidth);
  out.Text(i.Spare, 5);
  out.F32(i.Lat);
  out.F32(i.Lon);
  out.F32(i.GsLat);
  out.F32(i.GsLon);
  out.F32(i.GsPitch);
  out.F32(i.Freq);
  out.F32(i.LocHeading);
  out.I32(i.Elevation);
  out.Text(i.FileName, kFileNameWidth);
  out.Text(i.RunwayEnd, kRunwayEndWidth);
  out.Text(i.Kind, 1);
}

}  // namespace kvt::scenery
