// Lint of the page's script and of the browser tests, with the recommended
// rules. eslint runs from the top of the tree with this file named (-c), so
// the patterns are from there. The page runs in the browser; the tests run
// in node and hand callbacks to the browser, so they see both sets of names.
"use strict";
const js = require("@eslint/js");
const globals = require("globals");

module.exports = [
  js.configs.recommended,
  {
    files: ["zhost/serve/page/**/*.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.browser } },
  },
  {
    files: ["tests/web/**/*.js"],
    languageOptions: { sourceType: "commonjs", globals: { ...globals.node, ...globals.browser } },
  },
];
