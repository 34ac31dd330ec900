# fails with: "1x" is not a variable name
let 1x 2
