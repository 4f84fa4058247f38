// Draws the latitude picker's world map: 308 x 186 pixels, equirectangular, land from
// Natural Earth (the world-atlas package) on a sea, with a graticule every 30 degrees.
// The land is cut at the 180 degree meridian by d3-geo before it is filled.
// Rows follow the picker's rule, latitude = (1395 - y) / 1600 * 90 with y in twips
// (15 a pixel), so the equator lies on row 93 and the edges at +-78.47 degrees.
//
// Usage: npm install && node generate.mjs OUTPUT.png
import { readFileSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";
import { createRequire } from "node:module";
import { geoEquirectangular, geoStream } from "d3-geo";
import { feature } from "topojson-client";

const WIDTH = 308;
const HEIGHT = 186;
const SAMPLES = 4; // subsamples per pixel along each axis, for smooth coasts

const SEA = [38, 84, 150];
const LAND = [112, 150, 82];
const SEA_LINE = [92, 138, 204];
const LAND_LINE = [150, 184, 120];
const EQUATOR_SEA = [150, 190, 235];
const EQUATOR_LAND = [190, 214, 160];

const latitudeAtTwips = (y) => ((1395 - y) / 1600) * 90;
const twipsAtLatitude = (lat) => 1395 - (lat * 1600) / 90;

// The land as plain rings of [longitude, latitude] points, cut at the 180 degree meridian.
// The data joins the land on both sides of that meridian into one ring (Eurasia with
// Chukotka, Wrangel Island, Fiji) and closes Antarctica around the South Pole, so a ring
// may jump from +180 to -180 degrees; drawn as it stands, such a jump turns land into sea
// and sea into land across the whole map. Projecting it on the sphere cuts each ring at
// the meridian and closes it along the map's edge (and along the pole for Antarctica).
function landRings() {
  const require = createRequire(import.meta.url);
  const topology = JSON.parse(readFileSync(require.resolve("world-atlas/land-50m.json"), "utf8"));
  const land = feature(topology, topology.objects.land);
  // x = longitude and y = -latitude, in degrees; straight edges between the points, as in
  // the data.
  const projection = geoEquirectangular().scale(180 / Math.PI).translate([0, 0]).precision(0);
  const rings = [];
  let ring = null;
  geoStream(
    land,
    projection.stream({
      polygonStart() {},
      polygonEnd() {},
      lineStart() {
        ring = [];
      },
      point(x, y) {
        ring.push([x, -y]);
      },
      lineEnd() {
        if (ring.length >= 3) rings.push(ring);
        ring = null;
      },
      sphere() {},
    }),
  );
  return rings;
}

// Fraction of each pixel covered by land, from even-odd scanlines through the subsamples.
function landCoverage(rings) {
  const coverage = new Float32Array(WIDTH * HEIGHT);
  const columns = WIDTH * SAMPLES;
  for (let row = 0; row < HEIGHT * SAMPLES; ++row) {
    const lat = latitudeAtTwips((15 * (row + 0.5)) / SAMPLES);
    const crossings = [];
    for (const ring of rings) {
      for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
        const [lon1, lat1] = ring[j];
        const [lon2, lat2] = ring[i];
        if (lat1 > lat !== lat2 > lat) {
          crossings.push(lon1 + ((lat - lat1) / (lat2 - lat1)) * (lon2 - lon1));
        }
      }
    }
    crossings.sort((a, b) => a - b);
    for (let k = 0; k + 1 < crossings.length; k += 2) {
      const first = Math.ceil(((crossings[k] + 180) / 360) * columns - 0.5);
      const last = Math.ceil(((crossings[k + 1] + 180) / 360) * columns - 0.5) - 1;
      for (let c = Math.max(first, 0); c <= Math.min(last, columns - 1); ++c) {
        coverage[Math.floor(row / SAMPLES) * WIDTH + Math.floor(c / SAMPLES)] += 1 / (SAMPLES * SAMPLES);
      }
    }
  }
  return coverage;
}

const mix = (a, b, t) => a.map((v, i) => Math.round(v + (b[i] - v) * t));

function draw(coverage) {
  const gridRows = new Map();
  for (const lat of [-60, -30, 0, 30, 60]) gridRows.set(Math.floor(twipsAtLatitude(lat) / 15), lat === 0);
  const gridColumns = new Set();
  for (let lon = -180; lon <= 180; lon += 30) {
    gridColumns.add(Math.min(WIDTH - 1, Math.floor(((lon + 180) / 360) * WIDTH)));
  }
  const pixels = Buffer.alloc(HEIGHT * (1 + WIDTH * 3));
  for (let y = 0; y < HEIGHT; ++y) {
    const rowStart = y * (1 + WIDTH * 3);
    pixels[rowStart] = 0; // no filter
    for (let x = 0; x < WIDTH; ++x) {
      const land = Math.min(1, coverage[y * WIDTH + x]);
      let colour = mix(SEA, LAND, land);
      if (gridRows.has(y) || gridColumns.has(x)) {
        const equator = gridRows.get(y) === true;
        colour = mix(equator ? EQUATOR_SEA : SEA_LINE, equator ? EQUATOR_LAND : LAND_LINE, land);
      }
      pixels.set(colour, rowStart + 1 + x * 3);
    }
  }
  return pixels;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buffer) {
  let c = 0xffffffff;
  for (const byte of buffer) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, "ascii"), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(WIDTH, 0);
  header.writeUInt32BE(HEIGHT, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(pixels, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

const output = process.argv[2];
if (!output) {
  console.error("usage: node generate.mjs OUTPUT.png");
  process.exit(2);
}
writeFileSync(output, png(draw(landCoverage(landRings()))));
console.log(`wrote ${output} (${WIDTH} x ${HEIGHT})`);
