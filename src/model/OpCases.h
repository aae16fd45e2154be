/*
 * Numbers the operations from 0 by their position, so cutout is 0, read is 1 and resize is 2, and
 * derives Op::count from the last of them. The enumeration is only declared in the class, so code
 * that names a case or needs the value of the count at compile time has to include this.
 */
#pragma once

#include "model/Op.h"

namespace parvalo {

/// The operations, in the order of the catalogue.
// clang-format off
enum Op::Case : quint8 {
    // A case inserted here shifts every later value: one put before resize moves it from 2 to 3.
    // The values therefore mean nothing outside one build, and workflows are stored with the title
    // instead. A quint8 holds 0 to 255, which leaves room for at most 256 cases.
    cutout, read, resize, pad, crop, rotate, flip, mono, jpeg, png, merge, reverse, turn, split, extract, trim,
    empty, unique, sort, upper, lower, validateJSON, decodeJWT, textSHA256, textSHA512, isoUnix, decimalHex,
    hexDecimal, decimalBinary, binaryDecimal, unixUTC, pretty, compact, fields, blankRows, distinct, json, prefix,
    suffix, slug, sequence, copy, sha, webp, budget, heic, favicon, palette, watermark, barcode, photoPDF,
    protect, scan, pagesPNG, page, flatten, odd, even, base64, unbase, escape, unescape, xml, stats, emails,
    links, slugs, titleCase, backwards, numbers, spaces, toCSV, qr, code128, html, checklist, array, uuid, match,
    transpose, tsv, sku, sortRows, handles, markdown, reverseRows, blankCols, duplicates, sha512, zip, inventory,
    lowerName, upperName, compress, mp4, gif, frame, mp3, mute, duration, start, rotateVideo, mirrorVideo,
    vertical, webm, wav, flac, m4a, opus, normalise, monoAudio, reverseAudio, joinAudio, stripHTML, unescapeHTML,
    sentence, snake, camel, straighten, collapseBlank, head, tail, frequency, commas, splitCommas, exclude,
    column, dropColumn, sortColumn, dedupeColumn, headRows, snakeHeaders, filterRows, rotateLeft, halfTurn, sepia,
    sharpen, blur, enhance, invert, border, percent, dropFirst, dropLast, turnLeft, pageNumbers, blankPages,
    pdfInfo, fadeIn, fadeOut, silence, speed, volume, aiff, turnLeftVideo, width, greyVideo, mov, setWidth,
    setHeight, brightness, contrast, saturation, pixelate, vignette, rounded, tiff, bmp, gifImage, ico, avif,
    keepPages, removePage, pagesJPEG, searchable, word, stampPDF, yaml, accents, kebab, pascal, constant, wrap,
    unwrap, hexText, unhex, urlParts, docPDF, rtf, htmlDoc, odt, markdownText, icns, greyPDF, rowNumbers,
    fillDown, htmlTable, csvYAML, summarise, translate, tidyWriting, altText, extractFields, contentName,
    dateName, replaceName, removeName, titleName, byType, byMonth, unzip, splitRows, splitColumn, countBy,
    combineCSV, sqlite, replaceText, prefixLines, suffixLines, shuffle, sortLength, comparePDF, redact, cropRatio,
    videoCap, joinVideo, cropVideo, mediaInfo, subtitles, denoise, blurFaces, screenshotFrame, redactImage,
    // docScan has to stay last, because Op::count is its value plus one. A case added after it
    // would not be counted.
    cleanLinks, transcribe, srtFile, burnSubtitles, flattenPDF, docScan,
};
// clang-format on
inline constexpr size_t Op::count = docScan + 1;

} // namespace parvalo
