// A PNG (an icon of the site, a browser's screenshot) as RGBA rows.
import { PNG } from 'pngjs';

export function decodePng(png) {
  const { width, height, data } = PNG.sync.read(png);
  return { width, height, bytes: data };
}
