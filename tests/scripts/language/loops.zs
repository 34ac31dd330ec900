# for-each over JSON arrays (a member path; nested members and array
# elements with dots) and CSV files (quoted fields), nested loops, empty
# arrays, and the loop's names put back when it ends.
reset
let p before
for-each p in data/points.json set.points
  create Box ${p.id} ${p.world.0} ${p.world.1} ${p.world.2}
  expect-match "p[12]" echo ${p.id}
end
expect "2" node-count
expect "1.0000 2.5000 -3.0000" print p1 position
expect "before" echo ${p}

for-each p in data/points.json set.points
  expect-match "0: first, with a comma used=true world=\\[1,2.5,-3\\] a|1: second used=false world=\\[4,5,6\\] b" echo "${p.#}: ${p.label} used=${p.used} world=${p.world} ${p.extra.note}"
end

for-each w in data/words.json
  expect-match "0=alpha|1=2|2=null" echo "${w.#}=${w}"
end

let seen no
for-each e in data/points.json set.empty
  let seen yes
end
expect "no" echo ${seen}

for-each row in data/points.csv
  for-each p in data/points.json set.points
    expect-match "a\\|2\\|p[12]|b, with comma\\|say \"hi\"\\|p[12]" echo "${row.name}|${row.y}|${p.id}"
  end
end
