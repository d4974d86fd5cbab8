// Screenshots compared as pictures: PNG files decoded (8-bit RGB or RGBA, not interlaced, as
// Chromium and ImageMagick write them) and their difference within a rectangle.
import fs from "node:fs";
import zlib from "node:zlib";

// {width, height, channels, pixels} of a PNG given as bytes or as a file name.
export function decodePng(source) {
  const bytes = Buffer.isBuffer(source) ? source : fs.readFileSync(source);
  let width = 0, height = 0, channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = {2: 3, 6: 4}[colour];
      if (depth !== 8 || !channels || interlace !== 0)
        throw new Error(`unsupported PNG: depth ${depth}, colour type ${colour}, interlace ${interlace}`);
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1)
        predicted = left;
      else if (filter === 2)
        predicted = up;
      else if (filter === 3)
        predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  return {width, height, channels, pixels};
}

// The mean absolute difference of the red, green and blue values, 0 to 1, between the
// rectangle `area` of picture a and the rectangle of the same size at `areaB` of picture b
// (the same place by default). Pictures may be PNG bytes, file names or decoded pictures.
export function difference(a, b, area, areaB = area) {
  const pa = a.pixels ? a : decodePng(a), pb = b.pixels ? b : decodePng(b);
  const whole = {x: 0, y: 0, width: pa.width, height: pa.height};
  const r = area ?? whole, rb = areaB ?? whole;
  let sum = 0;
  for (let y = 0; y < r.height; ++y)
    for (let x = 0; x < r.width; ++x)
      for (let c = 0; c < 3; ++c)
        sum += Math.abs(pa.pixels[((r.y + y) * pa.width + r.x + x) * pa.channels + c] -
                        pb.pixels[((rb.y + y) * pb.width + rb.x + x) * pb.channels + c]);
  return sum / (r.width * r.height * 3 * 255);
}

// The mean of the red, green and blue values, 0 to 1, within the rectangle `area`.
export function brightness(picture, area) {
  const p = picture.pixels ? picture : decodePng(picture);
  let sum = 0;
  for (let y = area.y; y < area.y + area.height; ++y)
    for (let x = area.x; x < area.x + area.width; ++x)
      for (let c = 0; c < 3; ++c)
        sum += p.pixels[(y * p.width + x) * p.channels + c];
  return sum / (area.width * area.height * 3 * 255);
}
