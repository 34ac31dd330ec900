/* The plug-in is lensfit_core linked whole; a library target needs a source. */
