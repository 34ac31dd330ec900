# fails with: loop_without_end.zs:3: for-each without "end"
let x 1
for-each row in ../data/points.csv
  echo ${row.name}
